/*
 * Hides the button in Awake and, on a click that the stored setting allows, pays GiftPremium and
 * then writes the setting that refuses the next click.
 */
#include "game/economy/offercodes/DebugHorseshoeGift.h"

#include "engine/scene/Schema.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"
#include "platform/Platform.h"

COMPONENT(DebugHorseshoeGift) { HANDLERS(OnGiftClicked); }

void DebugHorseshoeGift::Awake() { GetObject().SetActive(false); }

// A device without the setting counts as having had it.
void DebugHorseshoeGift::OnGiftClicked() {
  platform::Settings& settings = platform::Current().Settings();
  // Only a stored 0 lets the gift through.
  if (settings.GetInt(PlayerPrefKeys::HasRedeemedDebugGift, 1) != 0) return;
  GetObject().SetActive(false);
  if (ScreenManager::Instance) {
    ScreenManager::Instance->CreateMiniPopup(iLoc::T("100 horseshoes added to your account."),
                                             BetterPopupButton("OK", {}, {}));
  }
  // The payment needs a live ResourceManager, while the popup and the HUD are optional and tested.
  ResourceManager::Instance->AddPremium(GiftPremium, ResourceManager::Category::Gift, "debugGift");
  settings.SetInt(PlayerPrefKeys::HasRedeemedDebugGift, 1);
  if (HUDScript::Instance) HUDScript::Instance->DoHUDUpdate();
}
