/*
 * Lets the player in as a guest or through Google, and chooses the next screen from the user's
 * state. Both ways end in ExitIntroScreen, and TakeExit lets through whichever comes first. The
 * Google way takes two answers, the sign-in and then the access token, before it tries to leave.
 */
#include "game/ui/screens/IntroScreenScript.h"

#include "engine/scene/Schema.h"
#include "game/data/player/User.h"
#include "game/data/player/UserDataManager.h"
#include "game/economy/offerwall/WDOfferWallManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/startup/Bootstrap.h"
#include "game/online/signin/OBGoogleSignIn.h"
#include "game/ui/ScreenManager.h"

namespace {

Wendrel::Logger logger("IntroScreenScript");

}  // namespace

COMPONENT(IntroScreenScript) {
  OPTIONAL_FIELDS(GoogleButton);
  HANDLERS(OnGuestLogin, OnGoogleSelect, OnAppleButtonSelected);
}

// The age gate is tested first. A returning player aged 12 goes to the horse's looks in phase 0
// and to the main menu in phase 3, while an age of 0 leads to the gate whatever the phase.
std::string_view IntroScreenScript::NextScreenFor(const User& user) {
  if (user.isNewUser() || user.age() < MinimumAge) return Screens::SCREEN_AGESELECT;
  return user.ftuePhaseIndex() != 0 ? Screens::SCREEN_MAINMENU : Screens::SCREEN_HORSEAPPEARANCE;
}

void IntroScreenScript::Start() {
  Bootstrap::FadeOutSplashScreen();
  if (ScreenManager::Instance) {
    ScreenManager::Instance->SetBackgroundVisibility(true, BackgroundManager::Backgrounds::NORMAL);
  }
  if (GoogleButton) GoogleButton->SetActive(OBGoogleSignIn::IsAvailable());
}

void IntroScreenScript::Update() { _canExit = Bootstrap::IsReady(); }

// The exchange hands back the old flag, so the first call answers true and later ones false.
bool IntroScreenScript::TakeExit() { return !std::exchange(_isExiting, true); }

void IntroScreenScript::OnGuestLogin() {
  // A sign-in that is still on its way is then ignored when it answers.
  if (!TakeExit()) return;
  Bootstrap::InitializeGoogleDependencies({}, {});
  AudioManager::ButtonSound();
  ExitIntroScreen();
}

void IntroScreenScript::OnGoogleSelect() {
  // Only a sign-in is marked as running here; the exit is not taken yet, so the guest button still
  // works meanwhile.
  if (_isExiting || std::exchange(_isSigningIn, true)) return;
  logger.Debug("1988: Google Sign In Called");
  const Ref<IntroScreenScript> self = this;
  OBGoogleSignIn::Instance()->SignIn(
      [self](bool, const std::string&, const std::optional<UserInfo>& user) {
        // The screen may be gone by the time an answer arrives, so each callback tests it before
        // use.
        if (!self) return;
        // Without the player's details there is nothing to go on with: the choice is the player's
        // again.
        if (!user) {
          self->_isSigningIn = false;
          return;
        }
        logger.Debug("1988: Google Sign In Success: User name recieved: " + user->name);
        OBGoogleSignIn::Instance()->GetAccessToken(
            [self](bool success, const std::string&, const std::optional<std::string>& token) {
              // A missing token is passed as empty text together with false, and the flag decides,
              // not the text.
              if (self) self->ContinueAfterSignIn(success && token, token.value_or(""));
            });
      });
}

void IntroScreenScript::ContinueAfterSignIn(bool hasToken, const std::string& token) {
  _isSigningIn = false;
  if (!TakeExit()) return;
  // A token that could not be had still lets the player in, as a guest.
  Bootstrap::InitializeGoogleDependencies({}, hasToken ? std::optional(token) : std::nullopt);
  AudioManager::ButtonSound();
  ExitIntroScreen();
}

void IntroScreenScript::OnAppleButtonSelected() {
  logger.Warning("Apple signin does not work in the editor");
}

void IntroScreenScript::ExitIntroScreen() {
  User& user = *UserDataManager::Instance->userData;
  ScreenManager::Instance->InitializeNewScreen(NextScreenFor(user), ScreenTweens::NONE);
  // Cleared only after NextScreenFor has looked at it. The other way round, a new player with a
  // stored age of 4 or more would miss the age gate.
  user.SetIsNewUser(false);
  if (WDOfferWallManager::Instance) WDOfferWallManager::Instance->InitTapJoy();
}
