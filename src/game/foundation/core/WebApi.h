// The game's one way to the network. Each call returns at once; later exactly one of its two
// callbacks runs, unless `owner` has gone. A failed attempt is sent again at once, `numRetries`
// times.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/JsonView.h"
#include "game/Engine.h"
#include "platform/wire/Http.h"

namespace Wendrel::Utils::WebApi {

using platform::HttpHeaders;
using platform::HttpRequest;
using platform::HttpResponse;

// Any answer is a success, whatever its status.
using RawSuccess = std::function<void(const HttpRequest&, const HttpResponse&)>;
template <class T>
using RecordSuccess = std::function<void(T)>;
using Failure = std::function<void()>;

void Request(std::string method, std::string url, std::string payload, HttpHeaders headers,
             Owner owner, RawSuccess successCallback, Failure failureCallback, int numRetries);
void Get(std::string url, Owner owner, RawSuccess successCallback, Failure failureCallback,
         int numRetries);
void Post(std::string url, HttpHeaders headers, std::string payload, Owner owner,
          RawSuccess successCallback, Failure failureCallback, int numRetries);
void Put(std::string url, HttpHeaders headers, std::string payload, Owner owner,
         RawSuccess successCallback, Failure failureCallback, int numRetries);

// Hands the body to `read` unless it is empty or null. What either of them throws is logged.
void ReadJsonResponse(const HttpRequest& req, const HttpResponse& resp,
                      const std::function<void(const JsonView&)>& read);
std::string ToText(const Json& json);

// A record type is JsonView itself, or has `static T FromJson(const JsonView&)`. A reply that gives
// no record is a failure, and is not asked for again.
template <class T>
void HandleStandardJsonResponse(const HttpRequest& req, const HttpResponse& resp,
                                const RecordSuccess<T>& successCb, const Failure& failCb) {
  std::optional<T> record;
  ReadJsonResponse(req, resp, [&](const JsonView& json) {
    if constexpr (std::same_as<T, JsonView>) {
      record = json;
    } else {
      record = T::FromJson(json);
    }
  });
  if (record) return successCb(std::move(*record));
  if (failCb) failCb();
}

template <class T>
void Request(std::string method, std::string url, std::string payload, HttpHeaders headers,
             Owner owner, RecordSuccess<T> successCallback, Failure failureCallback,
             int numRetries) {
  const RawSuccess parse = [=](const HttpRequest& req, const HttpResponse& resp) {
    HandleStandardJsonResponse<T>(req, resp, successCallback, failureCallback);
  };
  Request(std::move(method), std::move(url), std::move(payload), std::move(headers),
          std::move(owner), parse, failureCallback, numRetries);
}

template <class T>
void Get(std::string url, Owner owner, RecordSuccess<T> successCallback, Failure failureCallback,
         int numRetries) {
  Request<T>("GET", std::move(url), {}, {}, std::move(owner), std::move(successCallback),
             std::move(failureCallback), numRetries);
}

template <class T>
void Post(std::string url, std::string payload, HttpHeaders headers, Owner owner,
          RecordSuccess<T> successCallback, Failure failureCallback, int numRetries) {
  Request<T>("POST", std::move(url), std::move(payload), std::move(headers), std::move(owner),
             std::move(successCallback), std::move(failureCallback), numRetries);
}

template <class T>
void Call(std::string url, std::string payload, HttpHeaders headers, Owner owner,
          RecordSuccess<T> successCallback, Failure failureCallback, int numRetries) {
  Post<T>(std::move(url), std::move(payload), std::move(headers), std::move(owner),
          std::move(successCallback), std::move(failureCallback), numRetries);
}

// The request has `Json ToJson() const`.
template <class TRequest, class TResponse>
void Call(std::string url, const TRequest& requestObject, Owner owner,
          RecordSuccess<TResponse> successCallback, Failure failureCallback, int numRetries) {
  Call<TResponse>(std::move(url), ToText(requestObject.ToJson()),
                  {{"Content-Type", "application/json"}}, std::move(owner),
                  std::move(successCallback), std::move(failureCallback), numRetries);
}

}  // namespace Wendrel::Utils::WebApi
