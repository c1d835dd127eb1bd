/*
 * Carries a typed call to the backend and its reply back. The templates in the header turn the
 * records into a Request and a handler, and Send passes them to the API gateway and sorts the
 * reply into success or failure. Initialize must set the static address parts before Call or
 * ServiceUrl is used, while RawCall brings its own.
 */
#include "game/online/webservices/WebService.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/foundation/core/Logger.h"
#include "game/online/webservices/ApiGateway.h"

namespace Wendrel::WebServices {
namespace {

Logger logger("WebService");

// A missing errorType thus reads as "", which is not SUCCESS, so Send treats such a reply as a
// failure.
std::string TextOrEmpty(const JsonView& json, std::string_view key) {
  if (!json.Has(key) || json[key].IsNull()) return "";
  return json[key].As<std::string>();
}

}  // namespace

FailureCallback LoggedFailure(Logger& serviceLogger, std::string_view action,
                              std::function<void()> then) {
  // The action is copied because the view may not outlive the call, while the logger is held by
  // reference.
  return [&serviceLogger, action = std::string(action), then = std::move(then)](
             const std::string& errorType, const std::string&) {
    serviceLogger.Error("Could not " + action + ": " + errorType);
    if (then) then();
  };
}

Json Request::ToJson() const {
  Json json = Json::object();
  json["action"] = action;
  // Without a writer the payload is sent as null, so the key is always present.
  json["payload"] = payload ? payload() : Json();
  return json;
}

Response Response::FromJson(const JsonView& json) {
  if (!json.IsObject()) throw std::runtime_error("the reply is not an envelope");
  Response response{TextOrEmpty(json, "errorType"), TextOrEmpty(json, "errorMessage"), {}};
  if (json.Has("payload")) response.payload = json["payload"];
  return response;
}

void WebService::Initialize(std::string_view scheme, std::string_view host,
                            std::string_view servicesBaseUrl) {
  _scheme = scheme;
  _host = host;
  _servicesBaseUrl = servicesBaseUrl;
}

// The parts are joined as they are, so the base path has to bring its own slashes at both ends:
// "/dev/stallory/" and "tapjoy" give "/dev/stallory/tapjoy".
std::string WebService::ServiceUrl(std::string_view service) {
  return _scheme + "://" + _host + _servicesBaseUrl + std::string(service);
}

void WebService::Send(Owner owner, std::string_view host, std::string_view canonicalUri,
                      Request request, PayloadHandler handle, FailureCallback failureCallback,
                      int numRetries, std::string_view scheme) {
  const std::string path(canonicalUri);
  logger.Debug(
      fmt::format("Calling webservice {} at host: {} url: {}", request.action, host, path));
  const auto fail = [failureCallback](std::string_view errorType, std::string_view message) {
    if (failureCallback) failureCallback(std::string(errorType), std::string(message));
  };
  const auto onReply = [path, handle = std::move(handle), fail](const JsonView& body) {
    Response response;
    try {
      response = Response::FromJson(body);
    } catch (const std::exception& e) {
      logger.Error("Could not read the reply of service: " + path);
      logger.Exception(e);
      return fail(ErrorTypes::SYSTEM, "");
    }
    if (response.errorType != ErrorTypes::SUCCESS) {
      return fail(response.errorType, response.errorMessage);
    }
    // Reading the payload and delivering the record are separate steps, so an exception while
    // reading becomes a SYSTEM failure.
    std::function<void()> deliver;
    try {
      if (!response.payload || !response.payload->IsObject()) {
        throw std::runtime_error("the reply carries no payload");
      }
      deliver = handle(*response.payload);
    } catch (const std::exception& e) {
      logger.Error("Could not parse response to service: " + path);
      logger.Exception(e);
      return fail(ErrorTypes::SYSTEM, "");
    }
    // Empty when the caller gave no success callback; the payload has still been read, so one that
    // does not fit was reported above.
    if (!deliver) return;
    try {
      deliver();
    } catch (const std::exception& e) {
      // An exception from the success callback is only logged. Calling `fail` here would run both
      // callbacks for one request.
      logger.Error(fmt::format("Success callback for {} threw exception", path));
      logger.Exception(e);
    }
  };
  // The envelope is written only when the gateway asks for it, after the credentials are
  // refreshed. A gateway failure carries no details, so it is reported as SYSTEM with an empty
  // message.
  AWS::ApiGateway::Call(
      std::move(owner), host, path, [request = std::move(request)] { return request.ToJson(); },
      onReply, [fail] { fail(ErrorTypes::SYSTEM, ""); }, numRetries, scheme);
}

}  // namespace Wendrel::WebServices
