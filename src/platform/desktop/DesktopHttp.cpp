/*
 * Sends a request either to the embedded handler, as a task, or to libcurl on its own thread. Send
 * first asks Obstacle, then picks the way by the host; refusals and both ways end in the same
 * wrapped callback, which Tasks runs for the caller's owner.
 */
#include "platform/desktop/DesktopHttp.h"

#include <algorithm>

#include "platform/desktop/CurlThread.h"
#include "platform/wire/Deployment.h"
#include "platform/wire/Url.h"

namespace platform {
namespace {

// A line break inside a method or header would end its line early, and the rest would be read as a
// header of its own.
bool IsOneLine(std::string_view text) {
  return std::ranges::none_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

// Turns whatever the handler does into a result: a standard exception becomes a failure with its
// text. The size is checked once the whole body exists, and a body of exactly maxReplySize still
// passes.
HttpResult Ask(const HttpHandler& backend, const HttpRequest& request, size_t maxReplySize) {
  if (!backend) return HttpResult::Failure("There is no embedded backend");
  try {
    HttpResponse response = backend(request);
    if (response.body.size() > maxReplySize) return HttpResult::TooLarge();
    return {.response = std::move(response)};
  } catch (const std::exception& error) {
    return HttpResult::Failure(std::string("The embedded backend has failed: ") + error.what());
  }
}

}  // namespace

DesktopHttp::DesktopHttp(Tasks& tasks, DesktopDevice& device, HttpHandler embedded,
                         std::string authorities)
    : _tasks(tasks),
      _device(device),
      _embedded(std::move(embedded)),
      _authorities(std::move(authorities)) {}

// Defined here because the header only declares CurlThread, and unique_ptr needs the whole type to
// delete it.
DesktopHttp::~DesktopHttp() = default;

std::shared_ptr<HttpTransfer> DesktopHttp::Send(HttpRequest request, engine::Owner owner,
                                                Callback callback, HttpLimits limits) {
  const auto transfer = std::make_shared<HttpTransfer>();
  // The abort is looked at on delivery, so a reply that came in complete is still reported as
  // aborted if the caller gave up meanwhile. Ask knows nothing of the transfer, so an embedded
  // request's progress is set only here.
  Callback answer = [transfer, callback = std::move(callback)](HttpResult result) {
    if (transfer->IsAborted()) result = HttpResult::Failure("Aborted", HttpState::Aborted);
    if (result.state == HttpState::Finished) transfer->SetProgress(1);
    callback(std::move(result));
  };
  // This check must come first: it refuses an address that does not parse, which is why the next
  // branch can use the parsed host without a test.
  if (const std::string obstacle = Obstacle(request); !obstacle.empty()) {
    _tasks.Later(owner, std::bind_front(std::move(answer), HttpResult::Failure(obstacle)));
  } else if (Deployment::IsEmbeddedHost(Url::Parse(request.url)->host)) {
    _tasks.Run([backend = _embedded, request = std::move(request),
                limits] { return Ask(backend, request, limits.maxReplySize); },
               owner, std::move(answer));
  } else {
    SendByCurl(std::move(request), limits, transfer, owner, std::move(answer));
  }
  return transfer;
}

std::string DesktopHttp::Obstacle(const HttpRequest& request) {
  const auto url = Url::Parse(request.url);
  if (!url || !url->IsWeb()) return "Not an http or https address";
  const auto isSound = [](const auto& header) { return IsOneLine(header.first + header.second); };
  if (!IsOneLine(request.method) || !std::ranges::all_of(request.headers, isSound)) {
    return "A header has a line break";
  }
  // Asked last, because TakeRequest counts the request and may set off the planned cut; a
  // malformed one must not use up the count. The name leaves out the query.
  return _device.TakeRequest(request.method + " " + url->host + url->path) ? ""
                                                                           : "The network is off";
}

void DesktopHttp::SendByCurl(HttpRequest request, const HttpLimits& limits,
                             const std::shared_ptr<HttpTransfer>& transfer, engine::Owner owner,
                             Callback callback) {
  if (!_curl) _curl = std::make_unique<CurlThread>();
  // Begin comes before Add, since the transfer may end on the other thread, and call the matching
  // End, before Add returns.
  _tasks.Begin();
  // The callback is moved on, so that what it holds is released on the main thread.
  _curl->Add(std::make_unique<CurlTransfer>(std::move(request), limits, _authorities, transfer),
             [&tasks = _tasks, owner, callback = std::move(callback)](HttpResult result) mutable {
               tasks.End(owner,
                         [callback = std::move(callback), result = std::move(result)]() mutable {
                           callback(std::move(result));
                         });
             });
}

}  // namespace platform
