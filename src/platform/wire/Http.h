// An HTTP request and its answer, as plain values that clients and servers share.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Names and values, in the order in which they are sent.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The first value under that name, in any case; empty when there is none.
std::string HeaderValue(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
  std::string method = "GET";
  std::string url;  // Whole, and percent-encoded as it travels.
  HttpHeaders headers;
  std::string body;
};

struct HttpResponse {
  bool IsSuccess() const { return status >= 200 && status < 300; }

  int status = 200;
  HttpHeaders headers;
  std::string body;
};

// A server without a socket. It may be called from any thread.
using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

}  // namespace platform
