/*
 * Shows the amount, plays the video on request and ends in one of two ways: a watched video hands
 * its callback to a reward popup, a refusal runs the other callback after the popup has shrunk
 * away. Both ways must first get past TakeChoice, which keeps a late video result and a press on
 * close from both being acted on.
 */
#include "game/career/stakes/PopupOnlineStakesInsurance.h"

#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/player/Resource.h"
#include "game/data/player/ResourceManager.h"
#include "game/economy/ads/AdManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/ScreenManager.h"

COMPONENT(PopupOnlineStakesInsurance) {
  schema.Extends<WDPopupBase>();
  FIELDS(CashLabel, CashSprite, BodyLabel, WatchAdButton);
  HANDLERS(OnWatchAdClicked, OnCloseClicked);
}

void PopupOnlineStakesInsurance::InitializeNewPopup(int amountBet, OwnedAction onAdWatchSuccess,
                                                    OwnedAction onClose) {
  _amountBet = amountBet;
  _watchAdSuccessCallback = std::move(onAdWatchSuccess);
  _closeCallback = std::move(onClose);
  CashLabel->SetText(NumberFormat::Format(amountBet, "#,0"));
  Tweens::Scale(CashSprite->GetObject(), PulseScale, PulseTime)
      .SetLoops(-1, LoopType::Yoyo)
      .SetEase(Ease::InOutSine);
  ScaleIn();
}

void PopupOnlineStakesInsurance::Update() {
  if (AllowClosing && Input::KeyWentUp(Key::Back)) OnCloseClicked();
}

// This only asks whether a choice was made and takes none itself, so the popup can still be closed
// if the video fails.
void PopupOnlineStakesInsurance::OnWatchAdClicked() {
  if (HasChosen()) return;
  AudioManager::ButtonSound();
  if (!AdManager::Instance) return;
  const ResourceList rewards{
      {{ResourceType::Soft, std::string(ResourceManager::Currency::Cash), _amountBet}}};
  const Ref<PopupOnlineStakesInsurance> self = this;
  AdManager::Instance->ShowVideoAd(
      [self](bool success) {
        // The result arrives later, when the popup may be gone, so the reference is tested before
        // use.
        if (self) self->OnAdWatchSuccess(success);
      },
      rewards, std::string(AdLocation));
}

// A failed video runs neither callback: the text changes, the watch button goes, and closing
// remains as the way out.
void PopupOnlineStakesInsurance::OnAdWatchSuccess(bool wasSuccess) {
  if (!wasSuccess) {
    BodyLabel->SetText(iLoc::T("popupTooManyAds"));
    WatchAdButton->SetActive(false);
    return;
  }
  if (!TakeChoice()) return;
  // What was won back is paid when the player has seen it.
  if (ScreenManager::Instance) {
    ScreenManager::Instance->CreateRewardPopup(_amountBet, 0, LocalizationKey("SUCCESS"),
                                               std::move(_watchAdSuccessCallback));
  }
  ClosePopup();
}

void PopupOnlineStakesInsurance::OnCloseClicked() {
  // Taken before the shrinking starts, so that a second press, or the back key during the tween,
  // does not run the close callback again.
  if (!TakeChoice()) return;
  AudioManager::ButtonSound();
  Tweens::Scale(PopupContainer, 0, ScaleTime).SetEase(Ease::OutExpo).OnComplete(this, [this] {
    OnHide();
  });
}

void PopupOnlineStakesInsurance::OnHide() {
  _closeCallback();
  ClosePopup();
}
