// One request as libcurl runs it, and what its outcome means.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <curl/curl.h>

#include "platform/net/HttpClient.h"

namespace platform {

// Whether an address that a connection reached, as in "127.0.0.1" or "::1", is on this machine or
// its local network.
bool IsLocalAddress(std::string_view address);

class CurlTransfer {
 public:
  using AddressCheck = std::function<bool(std::string_view address)>;

  // `authorities` is a PEM file of the only ones to trust; when empty, the system's are trusted.
  // A request that started at a public address may not be led by a redirect to one that `isLocal`
  // counts as local.
  CurlTransfer(HttpRequest request, const HttpLimits& limits, const std::string& authorities,
               std::shared_ptr<HttpTransfer> status, AddressCheck isLocal = IsLocalAddress);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  CURL* Handle() const { return _handle.get(); }
  HttpResult Finish(CURLcode code);

 private:
  static size_t OnBody(char* bytes, size_t, size_t count, CurlTransfer* self);
  static int OnProgress(CurlTransfer* self, curl_off_t total, curl_off_t received, curl_off_t,
                        curl_off_t);
  static int OnConnected(CurlTransfer* self, char* address, char*, int, int);

  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(Handle(), option, value);
  }
  void SetMessage();

  HttpRequest _request;
  size_t _maxReplySize;
  std::shared_ptr<HttpTransfer> _status;
  AddressCheck _isLocal;
  std::optional<bool> _startedLocal;  // Known once the first connection is made.
  std::string _refusedAddress;
  std::string _body;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr,
                                                                       curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace platform
