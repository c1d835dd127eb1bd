/*
 * Runs the opening as a chain of states that taps and animator clips move forward in turn. A tap
 * acts only in INIT, IDLE and READY_TO_CLAIM; the handlers for the clips enter the two waiting
 * states and finish each prize, so a clip that fails to call back leaves the box stuck. The
 * counter rewardsShown tells both which prize comes next and whether the box was already opened.
 * Setting the rewards only stores them; Reset is what puts a prize on the widgets.
 */
#include "game/economy/boxes/MysteryBoxPresentation.h"

#include "engine/scene/Schema.h"
#include "game/data/Helpers.h"
#include "game/economy/boxes/PopupMysteryBoxScript.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/appearance/HorseAppearanceIcon.h"

COMPONENT(MysteryBoxPresentation) {
  FIELDS(PrizeTitle, PrizeAmount, PrizeImage, CurrencyTypeIcon, SkinTextureSprite, TapHint,
         BoxAudioSrc);
  HANDLERS(EnterIdleState, EnterReadyToClaimState, EvtPlayIdleSound, ClosePopup);
}

namespace {

constexpr std::string_view AmountFormat = "#,##0";

}  // namespace

void MysteryBoxPresentation::Start() {
  animator = GetObject().Get<UiAnimator>();
  rewardsShown = 0;
  Reset();
}

void MysteryBoxPresentation::Play(const std::string& clip) {
  if (!animator) animator = GetObject().Get<UiAnimator>();
  // Reset may have frozen the animator at speed 0, so each clip sets the speed back first.
  animator->SetSpeed(1);
  animator->Play(clip);
}

void MysteryBoxPresentation::Reset() {
  if (rewardsShown == 0) {
    boxState = BOX_STATES::INIT;
    Play(DropAnimation);
    // The drop clip is held at its start until the first tap. This must follow Play, which sets
    // the speed to 1.
    animator->SetSpeed(0);
  } else {
    // For a later prize the box is already open, so it skips the drop and the idle wait, and taps
    // do nothing until the clip reports the prize ready.
    boxState = BOX_STATES::OPENING;
    Play(OpenBoxNextItem);
    if (AudioManager::instance) AudioManager::instance->PlayMysteryBoxOpen();
    BoxAudioSrc->Stop();
  }
  ShowTapHint({});
  if (rewardsShown < static_cast<int>(collectiblesToAward.size())) {
    ShowReward(collectiblesToAward[static_cast<size_t>(rewardsShown)]);
  }
}

void MysteryBoxPresentation::ShowReward(const CollectibleReward& reward) {
  // An earlier coat may have hidden these, so each prize starts from the same visibility.
  PrizeAmount->GetObject().SetActive(true);
  PrizeImage->GetObject().SetActive(true);
  CurrencyTypeIcon->GetObject().SetActive(true);
  SkinTextureSprite->GetObject().SetActive(false);
  switch (reward.Item.ItemType) {
    case CollectibleType::Cash:
      PrizeTitle->SetText(iLoc::T("FREE HORSE BUCKS"));
      CurrencyTypeIcon->SetSprite(Helpers::IconCashSpriteName);
      break;
    case CollectibleType::Premium:
      PrizeTitle->SetText(iLoc::T("FREE HORSESHOES"));
      CurrencyTypeIcon->SetSprite(Helpers::IconHorseshoesSpriteName);
      break;
    case CollectibleType::HorseSkin:
      PrizeTitle->SetText(iLoc::T(reward.Item.Id).ToUpper());
      SkinTextureSprite->SetSpecialPremiumHorseHeadSprite(reward.Item.Id);
      PrizeAmount->GetObject().SetActive(false);
      PrizeImage->GetObject().SetActive(false);
      CurrencyTypeIcon->GetObject().SetActive(false);
      SkinTextureSprite->GetObject().SetActive(true);
      // A coat has no amount or currency picture, so it leaves before those are filled in.
      return;
    default:
      break;
  }
  PrizeAmount->SetText(NumberFormat::Format(reward.Amount, AmountFormat));
  PrizeImage->SetSprite(reward.Item.SpriteName);
}

void MysteryBoxPresentation::OnBoxClicked() {
  switch (boxState) {
    case BOX_STATES::INIT:
      BoxAudioSrc->Stop();
      boxState = BOX_STATES::INTRO;
      Play(DropAnimation);
      if (AudioManager::instance) AudioManager::instance->PlayMysteryBoxDrop();
      break;
    case BOX_STATES::IDLE:
      BoxAudioSrc->Stop();
      boxState = BOX_STATES::OPENING;
      ShowTapHint({});
      Play(OpenAnimation);
      // Payment happens at the first opening, before any prize is collected, so leaving halfway
      // loses nothing.
      if (rewardsShown == 0 && ParentPopup) ParentPopup->ConsumeMysteryBox();
      if (AudioManager::instance) AudioManager::instance->PlayMysteryBoxOpen();
      break;
    case BOX_STATES::READY_TO_CLAIM: {
      boxState = BOX_STATES::CLAIMED;
      ShowTapHint({});
      // With three prizes, rewardsShown is 2 at the third, and 2 + 1 reaches the size, so the
      // final clip plays.
      const bool isLast = rewardsShown + 1 >= static_cast<int>(collectiblesToAward.size());
      Play(isLast ? PrizeCollectedAnimation : PrizeCollectedStep);
      break;
    }
    default:
      break;
  }
}

void MysteryBoxPresentation::EnterIdleState() {
  boxState = BOX_STATES::IDLE;
  ShowTapHint("boxTapToOpen");
}

void MysteryBoxPresentation::EnterReadyToClaimState() {
  boxState = BOX_STATES::READY_TO_CLAIM;
  Play(PrizeIdleAnimation);
  ShowTapHint("boxTapToCollect");
}

void MysteryBoxPresentation::EvtPlayIdleSound() {
  if (AudioManager::AreSfxEnabled()) BoxAudioSrc->Play();
}

void MysteryBoxPresentation::ClosePopup() {
  // One prize is done. With three prizes, counts 1 and 2 go on to the next, and 3 closes the
  // popup.
  ++rewardsShown;
  if (rewardsShown >= static_cast<int>(collectiblesToAward.size())) {
    if (ParentPopup) ParentPopup->ClosePopup();
    return;
  }
  Reset();
}

// Empty hides it.
void MysteryBoxPresentation::ShowTapHint(std::string_view key) {
  TapHint->GetObject().SetActive(!key.empty());
  if (!key.empty()) TapHint->SetText(iLoc::T(std::string(key)));
}
