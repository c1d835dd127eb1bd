// The one way from the game to its own backend. A caller names a service, an action and a request
// record; the client wraps it in the request envelope, has it signed and posted through the API
// gateway, and turns the reply envelope into the reply record or an error type and message. No
// call is retried unless the caller asks, and nothing is kept between calls.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/JsonView.h"
#include "game/Engine.h"
#include "game/foundation/core/Logger.h"

namespace Wendrel::WebServices {

// What a reply's "errorType" may hold. The client itself reports only SYSTEM.
namespace ErrorTypes {
inline constexpr std::string_view SUCCESS = "SUCCESS";
inline constexpr std::string_view AUTHENTICATION = "AUTHENTICATION";
inline constexpr std::string_view AUTHORIZATION = "AUTHORIZATION";
inline constexpr std::string_view INVALID_ACTION = "INVALID_ACTION";
inline constexpr std::string_view INVALID_REQUEST = "INVALID_REQUEST";
inline constexpr std::string_view SYSTEM = "SYSTEM";
}  // namespace ErrorTypes

// The request envelope: {"action": ..., "payload": ...}.
struct Request {
  std::string action;
  std::function<Json()> payload;

  Json ToJson() const;
};

// The reply envelope. The payload is read into the caller's record only on success.
struct Response {
  std::string errorType;
  std::string errorMessage;
  std::optional<JsonView> payload;

  // Throws when the body is not such an envelope.
  static Response FromJson(const JsonView& json);
};

using FailureCallback =
    std::function<void(const std::string& errorType, const std::string& errorMessage)>;

// Logs "Could not ACTION: TYPE" to the service's logger, which must outlive the request, and then
// calls `then` if there is one.
FailureCallback LoggedFailure(Logger& serviceLogger, std::string_view action,
                              std::function<void()> then);

class WebService {
 public:
  static void Initialize(std::string_view scheme, std::string_view host,
                         std::string_view servicesBaseUrl);
  // "https://host/dev/stallory/" and the service's name.
  static std::string ServiceUrl(std::string_view service);
  static bool IsInitialized() { return !_host.empty(); }

  // At most one of the callbacks runs, once, and neither after `owner` has gone. A request record
  // has `Json ToJson() const`, a reply record `static T FromJson(const JsonView&)`, which throws on
  // a field of the wrong kind and leaves missing ones at their defaults.
  template <class TRequest, class TResponse>
  static void Call(Owner owner, std::string_view service, std::string_view action,
                   const TRequest& requestObject, std::function<void(TResponse)> successCallback,
                   FailureCallback failureCallback, int numRetries) {
    RawCall<TRequest, TResponse>(std::move(owner), _host, _servicesBaseUrl + std::string(service),
                                 action, requestObject, std::move(successCallback),
                                 std::move(failureCallback), numRetries, _scheme);
  }

  template <class TRequest, class TResponse>
  static void RawCall(Owner owner, std::string_view host, std::string_view canonicalUri,
                      std::string_view action, const TRequest& requestObject,
                      std::function<void(TResponse)> successCallback,
                      FailureCallback failureCallback, int numRetries, std::string_view scheme) {
    Request request{std::string(action), [requestObject] { return requestObject.ToJson(); }};
    // The record is made before the callback runs, so that a callback that throws is told apart
    // from a reply that does not fit.
    PayloadHandler handle;
    if (successCallback) {
      handle = [successCallback](const JsonView& payload) {
        auto record = TResponse::FromJson(payload);
        return std::function<void()>(
            [successCallback, record = std::move(record)] { successCallback(record); });
      };
    } else {
      handle = [](const JsonView& payload) {
        TResponse::FromJson(payload);
        return std::function<void()>();
      };
    }
    Send(std::move(owner), host, canonicalUri, std::move(request), std::move(handle),
         std::move(failureCallback), numRetries, scheme);
  }

 private:
  // Reads the payload into a record, or throws; answers what delivers it.
  using PayloadHandler = std::function<std::function<void()>(const JsonView& payload)>;

  static void Send(Owner owner, std::string_view host, std::string_view canonicalUri,
                   Request request, PayloadHandler handle, FailureCallback failureCallback,
                   int numRetries, std::string_view scheme);

  static inline std::string _scheme;
  static inline std::string _host;
  static inline std::string _servicesBaseUrl;
};

}  // namespace Wendrel::WebServices
