/*
 * Configures a libcurl easy handle for one request, gathers the reply through callbacks and turns
 * curl's final code into an HttpResult. The constructor sets the options and registers this object
 * with curl, so it must stay at its address while the transfer runs. The callbacks stop a transfer
 * through their return values, and Finish works out the reason afterwards. Finish moves the body
 * out, so it serves a single call.
 */
#include "platform/desktop/CurlTransfer.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/wire/Url.h"

namespace platform {
namespace {

constexpr long MaxRedirects = 5;

}  // namespace

bool IsLocalAddress(std::string_view address) {
  const bool isIpv6 = address.find(':') != std::string_view::npos;
  return IsLocalNetworkHost(isIpv6 ? fmt::format("[{}]", address) : std::string(address));
}

CurlTransfer::CurlTransfer(HttpRequest request, const HttpLimits& limits,
                           const std::string& authorities, std::shared_ptr<HttpTransfer> status,
                           AddressCheck isLocal)
    : _request(std::move(request)),
      _maxReplySize(limits.maxReplySize),
      _status(std::move(status)),
      _isLocal(std::move(isLocal)) {
  SetMessage();
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  if (!authorities.empty()) {
    Set(CURLOPT_CAINFO, authorities.c_str());
    // Otherwise curl's built-in certificate directory would still be trusted beside the given
    // file.
    Set(CURLOPT_CAPATH, nullptr);
  }
  // Headers and bodies may hold secrets, which must reach no other host.
  if (_request.method == "GET" && _request.headers.empty()) {
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MaxRedirects);
    // A request that began on https may not be redirected down to http.
    const bool isSecure = Url::Parse(_request.url).value().scheme == "https";
    Set(CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
    // Each hop's address is checked once it is connected, as a name may stand for any address.
    Set(CURLOPT_PREREQFUNCTION, OnConnected);
    Set(CURLOPT_PREREQDATA, this);
  }
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_QUICK_EXIT, 1L);  // A name that is still being looked up must not hold anything up.
  Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
  Set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
  Set(CURLOPT_ACCEPT_ENCODING, "");
  Set(CURLOPT_WRITEFUNCTION, OnBody);
  Set(CURLOPT_WRITEDATA, this);
  Set(CURLOPT_XFERINFOFUNCTION, OnProgress);
  Set(CURLOPT_XFERINFODATA, this);
  // Curl calls the progress function only when this is off, and aborting depends on that call.
  Set(CURLOPT_NOPROGRESS, 0L);
}

void CurlTransfer::SetMessage() {
  Set(CURLOPT_URL, _request.url.c_str());
  Set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
  // CUSTOMREQUEST changes only the verb; without NOBODY curl would wait for a body that a HEAD
  // reply never has.
  if (_request.method == "HEAD") Set(CURLOPT_NOBODY, 1L);
  if (!_request.body.empty() || _request.method == "POST" || _request.method == "PUT") {
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
    // Curl keeps the pointer and does not copy, so the body has to live on in _request.
    Set(CURLOPT_POSTFIELDS, _request.body.data());
  }
  // A name with nothing after the colon removes curl's own header, and with it the wait for the
  // server's go-ahead before a larger body.
  curl_slist* lines = curl_slist_append(nullptr, "Expect:");
  for (const auto& [name, value] : _request.headers) {
    // Curl drops a header written as "Name:", and "Name;" is its form for sending one with an
    // empty value.
    lines = curl_slist_append(lines, (value.empty() ? name + ";" : name + ": " + value).c_str());
  }
  _headers.reset(lines);
  Set(CURLOPT_HTTPHEADER, lines);
}

size_t CurlTransfer::OnBody(char* bytes, size_t, size_t count, CurlTransfer* self) {
  // Subtracting cannot wrap, as the body never exceeds the limit. With a limit of 1000 and 900
  // held, a piece of 200 is refused; the short count makes curl fail with the write error that
  // Finish reports as too large.
  if (count > self->_maxReplySize - self->_body.size()) return 0;
  self->_body.append(bytes, count);
  return count;
}

int CurlTransfer::OnProgress(CurlTransfer* self, curl_off_t total, curl_off_t received, curl_off_t,
                             curl_off_t) {
  // The total is zero while the size is unknown, and the progress then stays as it was.
  if (total > 0) self->_status->SetProgress(std::min(1.0f, static_cast<float>(received) / total));
  return self->_status->IsAborted();
}

int CurlTransfer::OnConnected(CurlTransfer* self, char* address, char*, int, int) {
  const bool isLocal = self->_isLocal(address);
  if (!self->_startedLocal) self->_startedLocal = isLocal;
  if (isLocal && !*self->_startedLocal) {
    self->_refusedAddress = address;
    return CURL_PREREQFUNC_ABORT;
  }
  return CURL_PREREQFUNC_OK;
}

HttpResult CurlTransfer::Finish(CURLcode code) {
  // Comes first, as curl's own code would tell only that a callback aborted.
  if (!_refusedAddress.empty()) {
    return HttpResult::Failure(fmt::format(
        "A redirect led from a public address to {}, on this machine or its local network",
        _refusedAddress));
  }
  if (code == CURLE_WRITE_ERROR) return HttpResult::TooLarge();
  if (code == CURLE_OPERATION_TIMEDOUT) {
    long sent = 0;
    // If no byte of a request went out, the time was spent on connecting.
    curl_easy_getinfo(Handle(), CURLINFO_REQUEST_SIZE, &sent);
    return HttpResult::Failure(curl_easy_strerror(code),
                               sent > 0 ? HttpState::TimedOut : HttpState::ConnectionTimedOut);
  }
  if (code != CURLE_OK) return HttpResult::Failure(curl_easy_strerror(code));

  long status = 0;
  curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
  HttpResponse response{.status = static_cast<int>(status), .body = std::move(_body)};
  constexpr int LastRequest = -1;
  curl_header* header = nullptr;
  // Only the final reply's headers are listed, not those of the redirects before it.
  while ((header = curl_easy_nextheader(Handle(), CURLH_HEADER, LastRequest, header))) {
    response.headers.emplace_back(header->name, header->value);
  }
  return {.response = std::move(response)};
}

}  // namespace platform
