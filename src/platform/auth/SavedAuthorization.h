// The sign-in that outlasts a run: the client it was made for, its tokens and what the account told
// of itself. It lives in the secret store as a whole and never in a plain file.
#pragma once

#include <optional>
#include <string>

#include "platform/auth/TokenResponse.h"
#include "platform/device/SecretStore.h"

namespace platform::auth {

struct SavedAuthorization {
  std::string ClientId;
  std::optional<TokenResponse> Tokens;
  // The user-info reply as it came, for the game to read.
  std::optional<std::string> UserInfo;
};

class SavedAuthorizationStore {
 public:
  // `key` names it in the current platform's secret store.
  explicit SavedAuthorizationStore(std::string key) : _key(std::move(key)) {}

  // Nothing when there is none; one that cannot be read is dropped with a warning.
  std::optional<SavedAuthorization> Load();
  // Both log a failure to store and go on: the sign-in then lasts for this run only.
  void Save(const SavedAuthorization& authorization);
  void Delete();

 private:
  std::string _key;
};

}  // namespace platform::auth
