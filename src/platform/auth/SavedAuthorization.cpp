/*
 * Keeps one sign-in as a JSON object under a single key of the secret store. Save leaves out the
 * parts that are absent, and Load reads a missing part as absent again, so only the client's id is
 * required.
 */
#include "platform/auth/SavedAuthorization.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "platform/Platform.h"

namespace platform::auth {

using engine::Json;

std::optional<SavedAuthorization> SavedAuthorizationStore::Load() {
  const std::optional<std::string> text = Current().Secrets().Get(_key);
  if (!text) return std::nullopt;
  // Text that is not JSON, a missing client id and tokens that FromSaved refuses all end in the
  // same handler, which deletes the entry so that the next run does not stumble over it again.
  try {
    const Json json = Json::parse(*text);
    SavedAuthorization authorization{.ClientId = json.at("clientId").get<std::string>()};
    if (const auto tokens = json.find("tokens"); tokens != json.end() && tokens->is_string()) {
      // The tokens are a string that holds JSON of its own, so TokenResponse alone decides their
      // format. Save must write them with ToSaved to match.
      authorization.Tokens = TokenResponse::FromSaved(tokens->get<std::string>());
    }
    if (const auto user = json.find("userInfo"); user != json.end() && user->is_string()) {
      authorization.UserInfo = user->get<std::string>();
    }
    return authorization;
  } catch (const std::exception&) {
    // The library's message may quote a token.
    engine::Log::Warning("The saved sign-in cannot be read, so it is dropped");
    Delete();
    return std::nullopt;
  }
}

void SavedAuthorizationStore::Save(const SavedAuthorization& authorization) {
  Json json{{"clientId", authorization.ClientId}};
  if (authorization.Tokens) json["tokens"] = authorization.Tokens->ToSaved();
  if (authorization.UserInfo) json["userInfo"] = *authorization.UserInfo;
  try {
    Current().Secrets().Set(_key, json.dump());
  } catch (const std::system_error& error) {
    engine::Log::Warning(std::string("The sign-in cannot be kept for the next run: ") +
                         error.what());
  }
}

void SavedAuthorizationStore::Delete() {
  try {
    Current().Secrets().Delete(_key);
  } catch (const std::system_error& error) {
    engine::Log::Warning(std::string("The saved sign-in cannot be dropped: ") + error.what());
  }
}

}  // namespace platform::auth
