// Signing in with a Google account, which the title screen offers. It needs the game's OAuth client
// id, a deployment setting: without one the title screen hides its Google button, and every request
// here answers that the sign-in is unavailable.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/Engine.h"
#include "game/foundation/core/WDSingleton.h"
#include "game/online/signin/UserInfo.h"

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

  // Whether this deployment has a client id, without which nobody can sign in.
  static bool IsAvailable();

  void Init() override;
  // Each keeps its callback, which the answer then goes to.
  void SignIn(SignInCallback info);
  void GetAccessToken(TokenCallback tokenResponse);
  void SignOut();
  // Opens the address in the device's browser.
  void Navigate(std::string_view url);

 private:
  void Start() override { Init(); }
  void AnswerUnavailable();

  bool _isInitialized = false;
  SignInCallback SignInResponse;
  TokenCallback TokenAccessResponse;
};
