/*
 * Passes the typed text to OfferCodeManager::CheckCode and turns the answer into a message or a
 * payment. A refusal leaves the popup open with an empty field and a working button, while a
 * success pays and then closes. Applying and closing share one choice, asked with HasChosen and
 * taken with TakeChoice, so the popup ends once.
 */
#include "game/economy/offercodes/PopupOfferCodeScript.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/player/ResourceManager.h"
#include "game/economy/offercodes/OfferCodeManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/ScreenManager.h"

COMPONENT(PopupOfferCodeScript) {
  schema.Extends<WDPopupBase>();
  FIELDS(BodyLabel, CodeLabel, StatusLabel, ButtonSprite, ButtonCollider, WaitSpinner);
  HANDLERS(OnApplyClicked, OnCloseClicked);
}

namespace {

constexpr float DimmedAlpha = 0.5f;
constexpr int CloseVibrations = 10;
constexpr float ClosePunch = 0.3f;

}  // namespace

void PopupOfferCodeScript::Awake() {
  WDPopupBase::Awake();
  WaitSpinner->SetActive(false);
  StatusLabel->SetText("");
  ScaleIn();
}

void PopupOfferCodeScript::SetApplyEnabled(bool enabled) {
  ButtonCollider->SetInteractable(enabled);
  ButtonSprite->SetAlpha(enabled ? 1 : DimmedAlpha);
}

void PopupOfferCodeScript::OnApplyClicked(const Ref<Object>& btn) {
  // Once Close has taken the choice, taps during the closing animation do nothing.
  if (HasChosen()) return;
  if (btn) UIUtils::PunchScale(btn);
  SetApplyEnabled(false);
  WaitSpinner->SetActive(true);
  // Copied before the field is emptied below, because the payment still needs it as its item id.
  const std::string typed = CodeLabel->Text();
  const auto result = OfferCodeManager::Instance ? OfferCodeManager::Instance->CheckCode(typed)
                                                 : OfferCodeManager::CodeResult::FAIL_DOESNTEXIST;
  WaitSpinner->SetActive(false);
  SetApplyEnabled(true);
  CodeLabel->SetText("");
  switch (result) {
    case OfferCodeManager::CodeResult::FAIL_ALREADYUSED:
      return StatusLabel->SetText(iLoc::T("CODE_REDEEMED"));
    case OfferCodeManager::CodeResult::FAIL_DOESNTEXIST:
      return StatusLabel->SetText(iLoc::T("INVALID_CODE"));
    case OfferCodeManager::CodeResult::SUCCESS:
      break;
  }
  StatusLabel->SetText(iLoc::T("SUCCESS"));
  // CheckCode has already recorded the code as used and would refuse it on another try, so the
  // payment has to follow in this same call.
  ResourceManager::Instance->AddPremium(RewardPremium, ResourceManager::Category::Gift, typed);
  if (ScreenManager::Instance) {
    ScreenManager::Instance->CreateRewardPopup(0, RewardPremium, "lblPromoCodeRedeemSuccess");
  }
  Close();
}

void PopupOfferCodeScript::OnCloseClicked(const Ref<Object>& btn) {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  if (btn) {
    Tweens::PunchScale(btn, {Vec3(ClosePunch), CloseVibrations}, UIUtils::PunchTime);
  }
  Close();
}

void PopupOfferCodeScript::Close() {
  // Both a success and the close button end here, and only the first to arrive starts the
  // animation. ClosePopup then waits for the delay and the shrinking, 0.35 seconds together.
  if (!TakeChoice()) return;
  Tweens::Scale(PopupContainer, 0, ShrinkTime)
      .SetDelay(CloseDelay)
      .SetEase(Ease::InBack)
      .OnComplete(this, [this] { ClosePopup(); });
}
