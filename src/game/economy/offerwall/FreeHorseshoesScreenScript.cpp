/*
 * Runs a popup that hides the HUD's add button while it is up and pays one horseshoe for a watched
 * video. Awake sets up the HUD and the offer wall button; Hide gives the add button back and
 * slides the popup away. The video's result goes to a static method that uses no member of the
 * screen.
 */
#include "game/economy/offerwall/FreeHorseshoesScreenScript.h"

#include "engine/scene/Schema.h"
#include "game/data/player/ResourceManager.h"
#include "game/economy/ads/AdManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/UIUtils.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

COMPONENT(FreeHorseshoesScreenScript) {
  schema.Extends<WDPopupBase>();
  FIELDS(FacebookButtonScrim, TapjoyButton);
  HANDLERS(OnEarnClicked, OnPromoCodeClicked, OnExitClicked);
}

void FreeHorseshoesScreenScript::Awake() {
  WDPopupBase::Awake();
  // It slides in as a whole rather than growing.
  PopupContainer->SetLocalScale(1);
  if (HUDScript::Instance) {
    HUDScript::Instance->ShowHUD();
    HUDScript::Instance->SetAddButtonVisibility(false);
  }
  FacebookButtonScrim->SetActive(false);
  TapjoyButton->Initialize(WDStoreItemTag::premium, "free_horseshoes");
}

void FreeHorseshoesScreenScript::OnEarnClicked() {
  if (!AdManager::Instance) return;
  // The reward shown to the ad manager and the payment in OnVideoComplete both use VideoPremium,
  // so the two amounts stay equal when it changes.
  AdManager::Instance->ShowVideoAd(&FreeHorseshoesScreenScript::OnVideoComplete,
                                   {{{ResourceType::Hard, "premium", VideoPremium}}}, Location);
}

// The horseshoe is paid even when the screen has gone while the video played.
void FreeHorseshoesScreenScript::OnVideoComplete(bool success) {
  // An unsuccessful video pays nothing and shows nothing.
  if (!success || !ResourceManager::Instance) return;
  ResourceManager::Instance->AddPremium(VideoPremium, ResourceManager::Category::ADS, Location);
  // The balance is drawn after the payment, so the HUD shows the new amount.
  if (HUDScript::Instance) HUDScript::Instance->DoHUDUpdate();
  if (ScreenManager::Instance)
    ScreenManager::Instance->CreateRewardPopup(0, VideoPremium, "SUCCESS");
}

void FreeHorseshoesScreenScript::OnPromoCodeClicked() {
  if (ScreenManager::Instance) ScreenManager::Instance->ShowOfferCodePopup();
  Hide();
}

void FreeHorseshoesScreenScript::OnExitClicked() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  Hide();
}

void FreeHorseshoesScreenScript::Hide() {
  // The first call sets the flag, so a second tap during the quarter-second slide does not start
  // another slide and close.
  if (std::exchange(_isHiding, true)) return;
  if (HUDScript::Instance) {
    HUDScript::Instance->SetAddButtonVisibility(true);
    HUDScript::Instance->DoHUDUpdate();
  }
  UIUtils::SlideDown(GetObject(), SlideTime, this, [this] { ClosePopup(); });
}

void FreeHorseshoesScreenScript::ClosePopup() {
  // Set here as well, so that a tap after a close from elsewhere starts no slide.
  _isHiding = true;
  WDPopupBase::ClosePopup();
}
