// The title screen, which a new player meets first: the logo over the warm backdrop, a brass button
// to play as a guest, and one to sign in with Google where the game has a Google client. Either way
// leads on to the age gate, the horse's looks or the main menu.
#pragma once

#include <string_view>

#include "game/Engine.h"

class User;

class IntroScreenScript : public Component {
 public:
  static void Describe(Schema<IntroScreenScript>& schema);

  // Below it a player passes the age gate again.
  static constexpr int MinimumAge = 4;

  // Where a player goes from the title screen.
  static std::string_view NextScreenFor(const User& user);

  void OnGuestLogin();
  void OnGoogleSelect();
  void OnAppleButtonSelected();
  void ExitIntroScreen();

  // Shown only where signing in with Google is available.
  Ref<Object> GoogleButton;

 private:
  void Start() override;
  void Update() override;
  // Takes the screen's one way out, and answers false when it has been taken already.
  bool TakeExit();
  void ContinueAfterSignIn(bool hasToken, const std::string& token);

  bool _canExit = false;
  bool _isExiting = false;
  bool _isSigningIn = false;
};
