/*
 * Shows the remaining wait for the crown box, refreshed about once a second, and afterwards either
 * the claim button or the crowns still needed. Tick asks the manager for the time on each run, so
 * the popup keeps no countdown of its own that could drift from the saved claim date. An ad or a
 * claim acts through the manager, then fills up elapsed so that the next Update shows the result
 * without waiting out the second.
 */
#include "game/economy/boxes/MysteryBoxSpeedupPopup.h"

#include <cmath>

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/player/UserDataManager.h"
#include "game/economy/ads/AdManager.h"
#include "game/economy/boxes/MysteryBoxManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/UITimeFormatter.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/widgets/SegmentBar.h"
#include "game/ui/widgets/WaitTimer.h"

COMPONENT(MysteryBoxSpeedupPopup) {
  schema.Extends<WDPopupBase>();
  FIELDS(WatchAdButton, ClaimButton, CountdownObjects, WaitTimerClock, CountdownBarSprite,
         CountdownLabel, CrownsRemainingObjects, MysteryBoxBar, CrownsRemainLabel,
         origCountdownBarWidth);
  HANDLERS(OnWatchAdClicked, OnClaimClicked, OnCloseClicked);
}

namespace {

constexpr float TickInterval = 1;

int Crowns() {
  return UserDataManager::Instance && UserDataManager::Instance->userData
             ? UserDataManager::Instance->userData->raceCrowns()
             : 0;
}

bool AdsForTheBox() {
  // Without a runtime the default value of the setting decides.
  return WDRuntime::Instance ? WDRuntime::Instance->Variables.enableAdsForMysteryBox
                             : WDRuntimeVars().enableAdsForMysteryBox;
}

}  // namespace

void MysteryBoxSpeedupPopup::Awake() {
  WDPopupBase::Awake();
  WaitTimerClock->PlayStaticTimer();
  // Everything stays hidden until the first Tick chooses what to show. As elapsed starts at a full
  // interval, the first Update normally does that.
  CountdownObjects->SetActive(false);
  WatchAdButton->SetActive(false);
  ClaimButton->SetActive(false);
  MysteryBoxBar->SetActiveSegments(Crowns(), false);
  // With 7 of 10 crowns the label says 3. It is shown only while crowns are lacking, so a surplus
  // never appears as a negative number.
  CrownsRemainLabel->SetText(std::to_string(MysteryBoxManager::MAX_CROWNS - Crowns()));
  CrownsRemainingObjects->SetActive(false);
  ScaleIn();
}

void MysteryBoxSpeedupPopup::Update() {
  elapsed += Time::Delta();
  if (elapsed >= TickInterval) {
    elapsed = 0;
    Tick();
  }
  WDPopupBase::Update();
}

void MysteryBoxSpeedupPopup::Tick() {
  const int secs = MysteryBoxManager::GetSecondsUntilCrownBoxAvailable();
  isCountingDown = secs > 0;
  if (secs <= 0) {
    // The finished state is set up once per wait, so later ticks do not bring back a claim button
    // that a claim has hidden. The flag starts true, so a popup opened with no wait left still
    // gets here once.
    if (!wasCountingDown) return;
    wasCountingDown = false;
    WatchAdButton->SetActive(false);
    CountdownLabel->SetText(iLoc::T("COMPLETE"));
    CountdownObjects->SetActive(false);
    const bool hasCrowns = Crowns() >= MysteryBoxManager::MAX_CROWNS;
    ClaimButton->SetActive(hasCrowns);
    CrownsRemainingObjects->SetActive(!hasCrowns);
    return;
  }
  // A box claimed from here starts the wait again, and the popup follows it.
  wasCountingDown = true;
  CountdownObjects->SetActive(true);
  CountdownLabel->SetText(iLoc::T("availableIn", {"time", UITimeFormatter::GetString(secs)}));
  // The bar shrinks with the time left: at a width of 948, 43200 of 86400 seconds gives 474.
  CountdownBarSprite->SetWidth(std::floor(WDUtils::MapRange(
      static_cast<float>(secs), 0, static_cast<float>(MysteryBoxManager::CROWN_BOX_WAIT_SECONDS), 0,
      origCountdownBarWidth, true)));
  ClaimButton->SetActive(false);
  CrownsRemainingObjects->SetActive(false);
  WatchAdButton->SetActive(AdsForTheBox());
}

void MysteryBoxSpeedupPopup::OnWatchAdClicked() {
  if (!AdManager::Instance) return;
  const ResourceList rewards{{{ResourceType::Item, std::string(AdReward), 1}}};
  AdManager::Instance->ShowVideoAd(
      [popup = Ref<MysteryBoxSpeedupPopup>(this)](bool watched) {
        if (popup) popup->OnAdCompleted(watched);
      },
      rewards, std::string(AdLocation));
}

void MysteryBoxSpeedupPopup::OnAdCompleted(bool watched) {
  // An ad that was not watched to its reward takes nothing off the wait.
  if (!watched) return;
  MysteryBoxManager::ReduceMysteryBoxTimer(AdSecondsReduced);
  if (ScreenManager::Instance) {
    ScreenManager::Instance->CreateMiniPopup(iLoc::T("crateTimeReducedOneHour"),
                                             BetterPopupButton(PopupButton("OKAY")));
  }
  elapsed = TickInterval;
}

// The claim is checked again here: the popup stays beneath the box, and its button must not hand
// out a second one.
void MysteryBoxSpeedupPopup::OnClaimClicked() {
  // A refused claim leaves the button and the timer as they were.
  if (!MysteryBoxManager::ClaimCrownBox()) return;
  ClaimButton->SetActive(false);
  elapsed = TickInterval;
}

void MysteryBoxSpeedupPopup::OnCloseClicked() {
  if (!TakeChoice()) return;
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  // The popup closes only when the slide has finished, so that the movement can be seen.
  Tweens::MoveLocalY(PopupContainer, SlideOutHeight, SlideOutTime)
      .SetEase(Ease::OutExpo)
      .OnComplete(this, [this] { ClosePopup(); });
}
