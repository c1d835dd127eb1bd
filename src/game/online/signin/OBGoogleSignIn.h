// Signing in with a Google account, which the title screen offers, and the check of the ID token
// that then logs the player into the cloud identity. Without the deployment's client id the title
// screen hides its Google button; without it or the provider's addresses every request here
// answers that the sign-in is unavailable.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/Engine.h"
#include "game/foundation/core/WDSingleton.h"
#include "game/online/signin/GoogleAuth.h"
#include "game/online/signin/UserInfo.h"
#include "platform/auth/IdTokenCheck.h"

class OBGoogleSignIn : public WDSingleton<OBGoogleSignIn> {
 public:
  // Success, the error's text, and what the account tells of its player.
  using SignInCallback =
      std::function<void(bool success, const std::string& error, const std::optional<UserInfo>&)>;
  // Success, the error's text, and the ID token that stands for the account.
  using TokenCallback = std::function<void(bool success, const std::string& error,
                                           const std::optional<std::string>& idToken)>;

  static constexpr std::string_view ClientIdKey = "googleClientId";
  static constexpr std::string_view UnavailableError = "Signing in with Google is unavailable.";
  // However long a silent renewal at start-up takes, the game goes on without it after this.
  static constexpr float ResumeTimeout = 15;  // Real seconds.

  // Whether this deployment has a client id, without which nobody can sign in.
  static bool IsAvailable();

  void Init() override;
  // Each keeps its callback, which the answer then goes to.
  void SignIn(SignInCallback info);
  // Checks the ID token before it answers with it.
  void GetAccessToken(TokenCallback tokenResponse);
  void SignOut();
  // Opens the address in the device's browser.
  void Navigate(std::string_view url);

  // Whether a sign-in of an earlier run is kept for this deployment's client.
  bool HasSavedAuthorization();
  // For start-up: a checked ID token from the saved sign-in, renewed where it has expired, without
  // showing the player anything. Leaves `idToken` empty when there is none to be had, and ends
  // after `ResumeTimeout` at the latest; a token that comes after that goes to `onLateToken`.
  using LateTokenCallback = std::function<void(const std::string& idToken)>;
  Routine ResumeSignIn(std::shared_ptr<std::optional<std::string>> idToken,
                       LateTokenCallback onLateToken = {});

  // For tests, which sign in against a provider of their own.
  GoogleAuth& Auth();

 private:
  void Start() override { Init(); }
  void OnApplicationPause(bool paused) override;
  void OnSignIn(bool success, const std::string& error, const std::optional<UserInfo>& userInfo);
  void OnGetAccessToken(bool success, const std::string& error,
                        const std::optional<GoogleAuth::TokenResponse>& tokenResponse);
  void AnswerUnavailable();

  bool _isInitialized = false;
  std::unique_ptr<GoogleAuth> _googleAuth;
  std::optional<GoogleAuth::TokenResponse> _tokenResponse;
  SignInCallback SignInResponse;
  TokenCallback TokenAccessResponse;
  std::optional<platform::auth::IdTokenCheck> _idTokenCheck;
};
