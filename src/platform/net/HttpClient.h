// Asynchronous HTTP. Each request is answered once, on the main thread, in a later frame.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "platform/wire/Http.h"

namespace platform {

// Finished means that an answer arrived, whatever its status.
enum class HttpState { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

struct HttpResult {
  static HttpResult Failure(std::string why, HttpState how = HttpState::Error) {
    return {how, {.status = 0}, std::move(why)};
  }
  static HttpResult TooLarge() { return Failure("The reply is too large"); }

  // Why there is no answer with a status of success; empty when there is one.
  std::string Problem() const {
    if (state != HttpState::Finished) return error;
    return response.IsSuccess() ? "" : "HTTP status " + std::to_string(response.status);
  }

  HttpState state = HttpState::Finished;
  HttpResponse response;
  std::string error;  // Empty when finished.
};

struct HttpLimits {
  std::chrono::milliseconds connectTimeout = std::chrono::seconds(20);
  std::chrono::milliseconds timeout = std::chrono::seconds(60);
  size_t maxReplySize = size_t{8} << 20;
};

// A request under way. Letting go of it changes nothing.
class HttpTransfer {
 public:
  // Of the download, from 0 to 1.
  float Progress() const { return _progress; }
  void SetProgress(float progress) { _progress = progress; }
  void Abort() { _isAborted = true; }
  bool IsAborted() const { return _isAborted; }

 private:
  std::atomic<float> _progress = 0;
  std::atomic<bool> _isAborted = false;
};

class HttpClient {
 public:
  using Callback = std::function<void(HttpResult)>;

  virtual ~HttpClient() = default;

  // The request goes through even when its owner goes away; only the answer is dropped.
  virtual std::shared_ptr<HttpTransfer> Send(HttpRequest request, engine::Owner owner,
                                             Callback callback, HttpLimits limits = {}) = 0;
};

}  // namespace platform
