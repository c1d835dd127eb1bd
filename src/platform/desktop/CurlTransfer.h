// One request as libcurl runs it, and what its outcome means.
#pragma once

#include <memory>
#include <string>

#include <curl/curl.h>

#include "platform/net/HttpClient.h"

namespace platform {

class CurlTransfer {
 public:
  // `authorities` is a PEM file of the only ones to trust; when empty, the system's are trusted.
  CurlTransfer(HttpRequest request, const HttpLimits& limits, const std::string& authorities,
               std::shared_ptr<HttpTransfer> status);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  CURL* Handle() const { return _handle.get(); }
  HttpResult Finish(CURLcode code);

 private:
  static size_t OnBody(char* bytes, size_t, size_t count, CurlTransfer* self);
  static int OnProgress(CurlTransfer* self, curl_off_t total, curl_off_t received, curl_off_t,
                        curl_off_t);

  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(Handle(), option, value);
  }
  void SetMessage();

  HttpRequest _request;
  size_t _maxReplySize;
  std::shared_ptr<HttpTransfer> _status;
  std::string _body;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr,
                                                                       curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace platform
