/*
 * Shows whether the crown box is cooling down, filling with crowns or ready to claim. Update
 * rewrites the countdown about once a second, while BoxRefresh works out the state afresh and sets
 * the clock, claim button, tint and pulse to match. `isClaiming` records that the box is pulsing
 * and a tap may claim it; `didLiveRefresh` records that the end of a cooldown has been handled.
 * With `AllowClicking` off, only the cooldown is shown, without crowns or a claim.
 */
#include "game/economy/boxes/MysteryBoxHudComponent.h"

#include <cmath>

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/data/player/UserDataManager.h"
#include "game/economy/boxes/MysteryBoxManager.h"
#include "game/foundation/core/UITimeFormatter.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/widgets/SegmentBar.h"
#include "game/ui/widgets/WaitTimer.h"

namespace {

constexpr float RefreshInterval = 1;
constexpr Color CoolingTint{0.4f, 0.4f, 0.4f, 1};

// Null when the manager or its data is absent, which BoxRefresh counts as no crowns.
const User* Player() {
  return UserDataManager::Instance && UserDataManager::Instance->userData
             ? UserDataManager::Instance->userData.get()
             : nullptr;
}

int SecondsUntilCrownBoxAvailable() {
  return MysteryBoxManager::GetSecondsUntilCrownBoxAvailable();
}

}  // namespace

COMPONENT(MysteryBoxHudComponent) {
  FIELDS(MysteryBoxBar, MysteryBoxSprite, ClaimButton, CooldownObj, WaitTimerClock, CooldownLabel,
         AllowClicking);
  HANDLERS(OnMysteryBoxHudClicked);
}

void MysteryBoxHudComponent::Awake() {
  // Only the HUD's box answers a tap; the results' crown row only shows it.
  if (const Ref<Button> button = MysteryBoxSprite->GetObject().Get<Button>()) {
    button->SetEnabled(AllowClicking);
  }
  ClaimButton->SetActive(false);
  MysteryBoxBar->SetActiveSegments(0, false);
  CooldownObj->SetActive(true);
  // The countdown is written anew in the next frame, in the new language.
  iLoc::OnLanguageChanged.Subscribe(this, [this](iLoc::Language) { elapsed = RefreshInterval; });
}

void MysteryBoxHudComponent::Update() {
  if (!isVisible) return;
  elapsed += Time::Delta();
  // A language change sets `elapsed` to exactly the interval, so the next frame's delta carries it
  // past this test, as in 1 + 0.016 > 1.
  if (elapsed <= RefreshInterval) return;
  elapsed = 0;
  const int secs = SecondsUntilCrownBoxAvailable();
  if (secs > 0) {
    const std::string time = UITimeFormatter::GetString(secs);
    CooldownLabel->SetText(AllowClicking ? time
                                         : iLoc::T("availableIn", {"time", time}).ToString());
  } else if (!didLiveRefresh) {
    // Without this latch the box would be refreshed every second once the countdown is over.
    // BoxRefresh releases it when it finds a cooldown running again.
    didLiveRefresh = true;
    BoxRefresh();
  }
}

void MysteryBoxHudComponent::BoxRefresh() {
  const Ref<Object> box = MysteryBoxSprite->GetObject();
  if (SecondsUntilCrownBoxAvailable() > 0) {
    WaitTimerClock->GetObject().SetActive(true);
    if (AllowClicking) WaitTimerClock->PlayStaticTimer();
    CooldownObj->SetActive(true);
    ClaimButton->SetActive(false);
    MysteryBoxSprite->SetColor(CoolingTint);
    // The pulse loops forever, so it has to be stopped by hand or the box would go on beating
    // while it cools.
    Tweens::Kill(box);
    didLiveRefresh = false;
    return;
  }
  WaitTimerClock->GetObject().SetActive(false);
  CooldownObj->SetActive(false);
  MysteryBoxSprite->SetColor(Colors::White);
  if (!AllowClicking) return;
  const User* user = Player();
  const int crowns = user ? user->raceCrowns() : 0;
  MysteryBoxBar->SetActiveSegments(crowns, false);
  if (crowns < User::MaxCrowns) {
    isClaiming = false;
    Tweens::Kill(box);
    // A killed pulse may leave the box partway through its swing, so the scale is put back.
    box->SetLocalScale(1);
    return;
  }
  ClaimButton->SetActive(true);
  // A refresh during the pulse must not start a second tween on the same box.
  if (isClaiming) return;
  isClaiming = true;
  Tweens::Scale(box, PulseScale, PulseTime).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void MysteryBoxHudComponent::OnMysteryBoxHudClicked() {
  if (!AllowClicking || !ScreenManager::Instance) return;
  // The cooldown is asked for again because the displayed state may be out of date. Any failed
  // condition leads to the speed-up popup, including a box that has cooled but lacks crowns.
  if (!isClaiming || SecondsUntilCrownBoxAvailable() > 0 ||
      !MysteryBoxManager::IsCrownBoxClaimable()) {
    ScreenManager::Instance->CreateMysteryBoxSpeedupPopup();
    return;
  }
  // Cleared before the claim, so another tap opens the popup until BoxRefresh finds the box full
  // again and restarts the pulse.
  isClaiming = false;
  MysteryBoxManager::ClaimCrownBox();
}
