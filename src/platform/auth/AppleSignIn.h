// Signing in with an Apple account, where the system offers it. Its answers arrive through
// Update, which the game calls in each frame while it uses the service.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::auth {

enum class AppleCredentialState { Revoked, Authorized, NotFound, Transferred };

struct AppleCredential {
  // False for another kind of credential than an Apple ID, such as a stored password.
  bool isAppleId = false;
  std::string user;
  std::string identityToken;  // Its bytes, as the system gives them.
  std::string authorizationCode;
  std::string email;
};

class AppleSignIn {
 public:
  using StateCallback =
      std::function<void(std::optional<AppleCredentialState>, const std::string& error)>;
  using LoginCallback =
      std::function<void(const std::optional<AppleCredential>&, const std::string& error)>;

  virtual ~AppleSignIn() = default;

  virtual bool IsSupported() const = 0;
  virtual void GetCredentialState(const std::string& user, StateCallback callback) = 0;
  // Without asking the player, where the account allows it.
  virtual void QuickLogin(LoginCallback callback) = 0;
  virtual void Login(bool includeEmail, LoginCallback callback) = 0;
  // Delivers the answers that have arrived.
  virtual void Update() = 0;
};

// This device's. A port, or a test, puts another in its place.
AppleSignIn& AppleSignInService();
void ReplaceAppleSignIn(std::unique_ptr<AppleSignIn> service);

}  // namespace platform::auth
