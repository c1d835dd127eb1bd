/*
 * Sends requests through the platform's HTTP client, repeats failed ones, and reads and writes
 * JSON. Get, Post and Put only arrange their arguments for Request, which packs everything into an
 * Attempt for Send. The result either ends in a callback or sends the Attempt again with one retry
 * fewer. No list of open requests is kept: each Attempt lives in the closure that waits for its
 * result. Parsing is a separate step, which the typed templates of the header put into the success
 * callback.
 */
#include "game/foundation/core/WebApi.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "engine/text/Unicode.h"
#include "game/foundation/core/Logger.h"
#include "platform/Platform.h"

namespace Wendrel::Utils::WebApi {
namespace {

using platform::HttpResult;
using platform::HttpState;

Logger logger("WDWebApi");

// Everything needed to send the same request once more.
struct Attempt {
  HttpRequest request;
  Owner owner;
  RawSuccess success;
  Failure failure;
  // How many retries are left, not how many were made.
  int numRetries;
};

// Runs for each attempt, before its callback or retry. A request with two retries that keeps
// failing is therefore logged three times, with retries = 2, 1 and 0.
void Report(const Attempt& attempt, const HttpResult& result) {
  const std::string where =
      fmt::format("(uri = {}, retries = {})", attempt.request.url, attempt.numRetries);
  switch (result.state) {
    case HttpState::Finished:
      logger.Info("Request finished successfully " + where);
      return logger.Debug("Received response: " + result.response.body);
    case HttpState::Error:
      if (result.error.empty()) return logger.Error("Request finished with error " + where);
      logger.Error(fmt::format("Request finished with exception: {} {}", result.error, where));
      return logger.Exception(std::runtime_error(result.error));
    case HttpState::Aborted:
      return logger.Warning("Request aborted " + where);
    case HttpState::ConnectionTimedOut:
      return logger.Error("Connection timed out " + where);
    case HttpState::TimedOut:
      return logger.Error("Request timed out " + where);
  }
}

void Send(const Attempt& sent) {
  // The closure holds its own copy, because `sent` may be gone when the result arrives. It is
  // mutable so that the count can fall.
  platform::Current().Http().Send(sent.request, sent.owner,
                                  [attempt = sent](const HttpResult& result) mutable {
                                    Report(attempt, result);
                                    // No status code is looked at here, so an answer such as 404
                                    // is not sent again.
                                    if (result.state == HttpState::Finished) {
                                      if (attempt.success)
                                        attempt.success(attempt.request, result.response);
                                    } else if (attempt.numRetries > 0) {
                                      // Lowered before sending, so that the copy in the next
                                      // closure has the new count. Starting from 2 there are at
                                      // most three sends. Aborted requests are repeated as well.
                                      --attempt.numRetries;
                                      Send(attempt);
                                    } else if (attempt.failure) {
                                      attempt.failure();
                                    }
                                  });
}

// Copying and freeing a tree recurse, so a reply of nothing but brackets could overflow the stack.
Json ParseReply(const std::string& body) {
  constexpr int MaxDepth = 64;
  // The parser calls this as it goes, so the throw ends the work before a deeper tree is built.
  // ReadJsonResponse catches it.
  return Json::parse(body, [](int depth, Json::parse_event_t, Json&) {
    if (depth > MaxDepth) throw std::runtime_error("the reply is nested too deeply");
    return true;
  });
}

}  // namespace

void Request(std::string method, std::string url, std::string payload, HttpHeaders headers,
             Owner owner, RawSuccess successCallback, Failure failureCallback, int numRetries) {
  // Logged first, as the next statement moves both strings away.
  logger.Debug("Making web " + method + " to " + url);
  // The request takes its headers before its payload, the other way round from the parameters
  // above.
  Send({{std::move(method), std::move(url), std::move(headers), std::move(payload)},
        std::move(owner),
        std::move(successCallback),
        std::move(failureCallback),
        numRetries});
}

void Get(std::string url, Owner owner, RawSuccess successCallback, Failure failureCallback,
         int numRetries) {
  Request("GET", std::move(url), {}, {}, std::move(owner), std::move(successCallback),
          std::move(failureCallback), numRetries);
}

// Headers come before the payload here, whereas Request and the Post template take the payload
// first.
void Post(std::string url, HttpHeaders headers, std::string payload, Owner owner,
          RawSuccess successCallback, Failure failureCallback, int numRetries) {
  Request("POST", std::move(url), std::move(payload), std::move(headers), std::move(owner),
          std::move(successCallback), std::move(failureCallback), numRetries);
}

void Put(std::string url, HttpHeaders headers, std::string payload, Owner owner,
         RawSuccess successCallback, Failure failureCallback, int numRetries) {
  Request("PUT", std::move(url), std::move(payload), std::move(headers), std::move(owner),
          std::move(successCallback), std::move(failureCallback), numRetries);
}

void ReadJsonResponse(const HttpRequest& req, const HttpResponse& resp,
                      const std::function<void(const JsonView&)>& read) {
  constexpr size_t QuotedCharacters = 100;
  // A blank body is not logged as an error. `read` just does not run, which
  // HandleStandardJsonResponse then takes for a failure.
  if (Trim(resp.body).empty()) return;
  try {
    // Parsing and `read` share the try, so a record that throws while being read is also logged as
    // a parse failure.
    const JsonView json(ParseReply(resp.body), req.url);
    if (!json.IsNull()) read(json);
  } catch (const std::exception& e) {
    logger.Error("Failed to parse JSON response from " + req.url + ": " + e.what());
    // The body is cut after decoding, so that the limit does not split a character's bytes.
    logger.Error("Bad JSON from " + req.url + ": " +
                 Unicode::Encode(Unicode::Decode(resp.body).substr(0, QuotedCharacters)));
    logger.Exception(e);
  }
}

std::string ToText(const Json& json) {
  // Writes one line and leaves non-ASCII text unescaped. With `replace`, invalid UTF-8 becomes a
  // replacement character; by default dump would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Wendrel::Utils::WebApi
