/*
 * Shows the active horse in the barn and lets the player share a screenshot of it. Sharing runs
 * across a callback: the buttons are hidden, the screenshot is requested, and OnShareReady passes
 * the picture on and shows the buttons again. OnExitScreen undoes the HUD, back button and trophy
 * changes that Start made.
 */
#include "game/ui/screens/ShareScreenScript.h"

#include "engine/scene/Schema.h"
#include "game/data/Helpers.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/UserHorseManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/device/WDNativeUtils.h"
#include "game/foundation/device/WDScreenshotMaker.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

namespace {}  // namespace

COMPONENT(ShareScreenScript) {
  FIELDS(ShareButton, ExitButton, HorseLabel, JockeyLabel);
  HANDLERS(OnShareButtonPressed, OnExitScreen);
}

void ShareScreenScript::Start() {
  if (HUDScript::Instance) HUDScript::Instance->DisableBackButton();
  if (const auto horse = UserHorseManager::GetActiveHorse()) {
    HorseLabel->SetText(horse->name());
    JockeyLabel->SetText(horse->jockeyname());
  }
  if (BarnHelpers::Instance) {
    // The flag is only read here, because OnExitScreen still needs it to choose the next screen.
    if (Helpers::instance && Helpers::instance->QUEUE_CUP_WIN) {
      BarnHelpers::Instance->ShowTrophyPresentation();
    } else {
      BarnHelpers::Instance->EnableActiveCinematicCamera();
    }
  }
  if (HUDScript::Instance) HUDScript::Instance->HideHUD();
}

// The buttons stay out of the picture, and come back once the device has been handed it.
void ShareScreenScript::OnShareButtonPressed() {
  if (!WDScreenshotMaker::Instance) return;
  SetButtonsVisible(false);
  WDScreenshotMaker::Instance->GetScreenshot(
      this, [this](std::shared_ptr<const Image> picture) { OnShareReady(picture); });
  AudioManager::ButtonSound();
}

void ShareScreenScript::OnShareReady(const std::shared_ptr<const Image>& picture) {
  // The buttons return even without a WDNativeUtils to share through, so the player can still
  // leave.
  if (WDNativeUtils::Instance)
    WDNativeUtils::Instance->ShareMedia(iLoc::T("tweetContender"), picture);
  SetButtonsVisible(true);
}

void ShareScreenScript::SetButtonsVisible(bool visible) {
  ShareButton->SetActive(visible);
  ExitButton->SetActive(visible);
}

void ShareScreenScript::OnExitScreen() {
  // A second tap must stop here: the first has cleared QUEUE_CUP_WIN, so another pass would ask
  // for the main menu even after a cup win.
  if (std::exchange(_isExiting, true)) return;
  AudioManager::ButtonSound();
  if (BarnHelpers::Instance) BarnHelpers::Instance->HideTrophyPresentation();
  Helpers& helpers = *Helpers::instance;
  // Takes and clears the cup win in one step: true leads to the map, false to the main menu.
  const std::string next = std::exchange(helpers.QUEUE_CUP_WIN, false)
                               ? Screens::SCREEN_MAP()
                               : std::string(Screens::SCREEN_MAINMENU);
  ScreenManager::Instance->InitializeNewScreen(next, ScreenTweens::NONE,
                                               /*useDefaultTransitionOut=*/false);
  if (HUDScript::Instance) {
    HUDScript::Instance->EnableBackButton();
    HUDScript::Instance->ShowHUD();
  }
}
