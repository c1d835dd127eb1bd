/*
 * Labels a popup with the time until the special race deal ends and passes the deal's race id to
 * its graphics. Start updates the graphics once, then either starts the CountDown routine or
 * writes the ending text at once. The routine asks the player's data for the seconds left on each
 * turn, so the screen keeps no time of its own.
 */
#include "game/economy/offers/TimedSpecialOfferScreen.h"

#include "engine/scene/Schema.h"
#include "game/data/player/User.h"
#include "game/data/player/UserDataManager.h"
#include "game/economy/widgets/SpecialEventGraphic.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/UITimeFormatter.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/hud/HUDScript.h"

COMPONENT(TimedSpecialOfferScreen) {
  schema.Extends<WDPopupBase>();
  FIELDS(CountdownLabel);
  OPTIONAL_FIELDS(EventGraphics);
  HANDLERS(OnOfferOneSelected, OnOfferTwoSelected, OnOfferThreeSelected, OnExitScreen);
}

namespace {

// Without a manager or player data the answer is 0, which makes Start write the ending text and
// also ends a countdown that is already running.
int SecondsLeft() {
  if (!UserDataManager::Instance || !UserDataManager::Instance->userData) return 0;
  return UserDataManager::Instance->userData->specialRaceOfferSecondsRemaining();
}

}  // namespace

void TimedSpecialOfferScreen::Awake() { PopupInit(true); }

void TimedSpecialOfferScreen::Start() {
  const std::string raceId =
      WDRuntime::Instance ? WDRuntime::Instance->Variables.raceDealRaceId : std::string();
  for (const auto& graphic : EventGraphics) {
    if (graphic) graphic->UpdateGraphic(raceId);
  }
  if (SecondsLeft() > 0) {
    StartRoutine(CountDown());
  } else {
    CountdownLabel->SetText(iLoc::T("lblSaleEnding"));
  }
}

Routine TimedSpecialOfferScreen::CountDown() {
  // The seconds are read again on each turn rather than counted down: if the data says 90 and then
  // 85, the label jumps to 85 instead of 89.
  for (int left = SecondsLeft(); left > 0; left = SecondsLeft()) {
    CountdownLabel->SetText(iLoc::T("lblSaleEnds", {"time", UITimeFormatter::GetString(left)}));
    co_await Seconds(1);
  }
  CountdownLabel->SetText(iLoc::T("lblSaleEnding"));
}

void TimedSpecialOfferScreen::OnOfferOneSelected() { Logger::Error("Not ready yet"); }
void TimedSpecialOfferScreen::OnOfferTwoSelected() { Logger::Error("Not ready yet"); }
void TimedSpecialOfferScreen::OnOfferThreeSelected() { Logger::Error("Not ready yet"); }

void TimedSpecialOfferScreen::OnExitScreen() {
  HUDScript::UpdateBalances();
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  // The popup is closed from the slide's callback rather than here, so that the movement can still
  // be seen.
  UIUtils::SlideDown(GetObject(), SlideTime, this, [this] { ClosePopup(); });
}
