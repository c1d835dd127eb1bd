/*
 * Turns request bodies into bounded JSON and replies or refusals into HTTP responses. A body goes
 * through ReadBody first, and the field readers then check single values of the object it returns.
 * Results leave through Answer and failures through Refuse; both end in JsonResponse, so the
 * content type and the encoding are settled in one place. The functions share no state.
 */
#include "services/Messages.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"

namespace services {
namespace {

using engine::Json;
using Kind = Refusal::Kind;

// Copying a tree recurses, and an object finds its keys one by one.
constexpr int MaxDepth = 8;
// A key, a value and each opening or closing bracket count as one, so {"a":1} takes four.
constexpr int MaxTokens = 16'384;

struct ErrorForm {
  int status;
  const char* cloudType;
  const char* webServiceType;
};

// The switch has no default, so a compiler can warn when a new Kind lacks its form. Internal
// leaves the switch for the return at the end, which also covers a value outside the enumeration.
ErrorForm FormOf(Kind kind) {
  switch (kind) {
    case Kind::Malformed:
      return {400, "InvalidParameterException", "INVALID_REQUEST"};
    case Kind::TooLarge:
      return {413, "RequestEntityTooLargeException", "INVALID_REQUEST"};
    case Kind::UnknownAction:
      return {400, "UnknownOperationException", "INVALID_ACTION"};
    case Kind::Unsigned:
      return {403, "MissingAuthenticationTokenException", "AUTHENTICATION"};
    case Kind::BadSignature:
      return {403, "InvalidSignatureException", "AUTHENTICATION"};
    case Kind::Expired:
      return {403, "ExpiredTokenException", "AUTHENTICATION"};
    case Kind::BadLogin:
      return {403, "NotAuthorizedException", "AUTHENTICATION"};
    case Kind::Foreign:
      return {403, "NotAuthorizedException", "AUTHORIZATION"};
    case Kind::NotFound:
      return {404, "ResourceNotFoundException", "INVALID_REQUEST"};
    case Kind::Conflict:
      return {409, "ResourceConflictException", "INVALID_REQUEST"};
    case Kind::OverLimit:
      return {400, "LimitExceededException", "INVALID_REQUEST"};
    case Kind::IssuerUnreachable:
      return {400, "ExternalServiceException", "SYSTEM"};
    case Kind::Internal:
      break;
  }
  return {500, "InternalErrorException", "SYSTEM"};
}

// The replacing error handler matters for messages that quote bytes which are not UTF-8: dump
// would otherwise throw while an answer is being written.
platform::HttpResponse JsonResponse(Protocol protocol, int status, const Json& body) {
  const bool isIdentity = protocol == Protocol::Identity;
  return {status,
          {{"Content-Type", isIdentity ? "application/x-amz-json-1.1" : "application/json"}},
          body.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace)};
}

}  // namespace

engine::JsonView ReadBody(const platform::HttpRequest& request) {
  int tokens = 0;
  // The parser calls this at every step, so an excessive body is given up midway and its whole
  // tree is never built. Returning true keeps the value.
  const auto bound = [&](int depth, Json::parse_event_t, Json&) {
    if (depth > MaxDepth || ++tokens > MaxTokens) {
      throw Refusal(Kind::Malformed, "The body is too deep or has too many values.");
    }
    return true;
  };
  // Without exceptions a syntax error yields a discarded value, which is no object, so the next
  // check refuses broken JSON and a bare array or number alike. A Refusal thrown by the callback
  // still passes through.
  Json body = Json::parse(request.body, bound, /*allow_exceptions=*/false);
  if (!body.is_object()) throw Refusal(Kind::Malformed, "The body is not a JSON object.");
  return {std::move(body), "The body"};
}

bool HasValue(const engine::JsonView& object, std::string_view key) {
  return object.Has(key) && !object[key].IsNull();
}

// The limit counts bytes, not characters: "é" in UTF-8 takes two. A text of exactly maxBytes
// passes.
std::string BoundedText(const engine::JsonView& object, std::string_view key, size_t maxBytes) {
  if (!HasValue(object, key)) return {};
  std::string text = object.Get<std::string>(key);
  if (text.size() > maxBytes) object[key].Fail(fmt::format("longer than {} bytes", maxBytes));
  return text;
}

// Unlike BoundedText this has no value for an absent key; the field is required. Both 0 and max
// are accepted.
int64_t BoundedNumber(const engine::JsonView& object, std::string_view key, int64_t max) {
  const auto number = object.Get<int64_t>(key);
  if (number < 0 || number > max) object[key].Fail(fmt::format("not from 0 to {}", max));
  return number;
}

void RequireOwnUserId(const engine::JsonView& record, std::string_view identity) {
  if (record.Get<std::string>("userId") != identity) {
    throw Refusal(Kind::Foreign, "The user id is not the one that signed the request.");
  }
}

// Floor drops the started second, so 10.9 seconds give 10.
int64_t UnixNow() {
  return std::chrono::floor<std::chrono::seconds>(engine::Clock::Now()).time_since_epoch().count();
}

platform::HttpResponse Answer(Protocol protocol, const Json& reply) {
  if (protocol != Protocol::WebService) return JsonResponse(protocol, 200, reply);
  return JsonResponse(protocol, 200,
                      {{"errorType", "SUCCESS"}, {"errorMessage", nullptr}, {"payload", reply}});
}

// The web service's envelope returns early and keeps the status of FormOf. The other two protocols
// name the error twice, in "__type" and in a header. For Identity, Foreign goes out as 400 instead
// of 403, while Internal stays 500.
platform::HttpResponse Refuse(Protocol protocol, const Refusal& refusal) {
  ErrorForm form = FormOf(refusal.kind);
  if (protocol == Protocol::WebService) {
    return JsonResponse(protocol, form.status,
                        {{"errorType", form.webServiceType},
                         {"errorMessage", refusal.what()},
                         {"payload", nullptr}});
  }
  // The identity protocol has one status for all of a client's faults.
  if (protocol == Protocol::Identity && refusal.kind != Kind::Internal) form.status = 400;
  platform::HttpResponse response = JsonResponse(
      protocol, form.status, {{"__type", form.cloudType}, {"message", refusal.what()}});
  response.headers.emplace_back("x-amzn-ErrorType", form.cloudType);
  return response;
}

}  // namespace services
