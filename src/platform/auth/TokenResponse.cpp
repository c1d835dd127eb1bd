/*
 * Turns token replies into TokenResponse values and stores them in the same JSON shape, with an
 * absolute expiration added. Parse serves both a fresh reply and a saved one, so FromSaved must
 * afterwards replace the expiration that Parse counted from now.
 */
#include "platform/auth/TokenResponse.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"

namespace platform::auth {
namespace {

using engine::Json;

// Under a minute left is as good as none: a request must still reach the service in time.
constexpr std::chrono::seconds ExpiryMargin{60};

// A field that is missing, null or of another type reads as empty text, so optional fields need no
// checks by the caller.
std::string TextOf(const Json& reply, const char* name) {
  const auto value = reply.find(name);
  return value != reply.end() && value->is_string() ? value->get<std::string>() : "";
}

Json ParseObject(std::string_view text) {
  // Without exceptions, a failed parse gives a discarded value, which is not an object either. One
  // check thus covers broken text and arrays, and the parser's own message, which may quote the
  // reply, never appears.
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) throw TokenReplyError("The token reply is malformed.");
  return json;
}

}  // namespace

bool TokenResponse::IsRefusal(std::string_view reply) {
  // The token endpoint's error codes. "server_error" and "temporarily_unavailable" are not among
  // them: they promise nothing about the grant.
  static constexpr std::string_view Refusals[] = {"invalid_request",        "invalid_client",
                                                  "invalid_grant",          "unauthorized_client",
                                                  "unsupported_grant_type", "invalid_scope"};
  const Json json = Json::parse(reply, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return false;
  // A reply without an error code gives empty text, which is not in the list and so refuses
  // nothing.
  const std::string error = TextOf(json, "error");
  return std::ranges::find(Refusals, error) != std::end(Refusals);
}

TokenResponse TokenResponse::Parse(std::string_view reply) {
  const Json json = ParseObject(reply);
  TokenResponse response;
  response.AccessToken = TextOf(json, "access_token");
  if (response.AccessToken.empty()) throw TokenReplyError("The token reply holds no access token.");
  const auto expiresIn = json.find("expires_in");
  if (expiresIn != json.end() && expiresIn->is_number_integer()) {
    // A negative lifetime becomes 0, and the upper bound of 1073741824 keeps the value within an
    // int.
    response.ExpiresIn =
        static_cast<int>(std::clamp<int64_t>(expiresIn->get<int64_t>(), 0, 1 << 30));
  }
  response.IdToken = TextOf(json, "id_token");
  response.RefreshToken = TextOf(json, "refresh_token");
  response.Scope = TextOf(json, "scope");
  response.TokenType = TextOf(json, "token_type");
  // A lifetime of 3600 seconds expires here after 3540. With 30 seconds, or no lifetime at all,
  // the token counts as expired from the start.
  response.Expiration =
      engine::Clock::Now() + std::chrono::seconds(response.ExpiresIn) - ExpiryMargin;
  return response;
}

std::string TokenResponse::ToSaved() const {
  const auto expiration =
      std::chrono::duration_cast<std::chrono::seconds>(Expiration.time_since_epoch()).count();
  // The names must stay those of the endpoint's reply, because FromSaved reads this text through
  // Parse.
  return Json{{"access_token", AccessToken},   {"expires_in", ExpiresIn}, {"id_token", IdToken},
              {"refresh_token", RefreshToken}, {"scope", Scope},          {"token_type", TokenType},
              {"expiration", expiration}}
      .dump();
}

TokenResponse TokenResponse::FromSaved(std::string_view saved) {
  TokenResponse response = Parse(saved);
  const Json json = ParseObject(saved);
  const auto expiration = json.find("expiration");
  if (expiration == json.end() || !expiration->is_number_integer()) {
    throw TokenReplyError("The saved token has no expiration.");
  }
  // The saved time already has the margin taken off, so it is used as it is. Keeping the one from
  // Parse would give an old token a new life at each start.
  response.Expiration = engine::Clock::TimePoint(std::chrono::seconds(expiration->get<int64_t>()));
  return response;
}

}  // namespace platform::auth
