/*
 * Builds the row of tier buttons once, on waking, by copying a template object, and then destroys
 * the template. Each copy is named by a fixed prefix and its tier number, and GetButton looks a
 * button up by that same name, so no separate list has to be kept in step. Start deals only with
 * where the back key leads.
 */
#include "game/career/stakes/OnlineStakesScreenScript.h"

#include <string>

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Widget.h"
#include "game/career/stakes/OnlineStakesButton.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

COMPONENT(OnlineStakesScreenScript) {
  FIELDS(StakesButtonTemplate, StakeButtonContainer, ScrollView);
}

namespace {

constexpr std::string_view ButtonName = "StakesButton";

}  // namespace

void OnlineStakesScreenScript::Awake() {
  if (ScreenManager::Instance)
    ScreenManager::Instance->SetBackgroundVisibility(true, BackgroundManager::Backgrounds::NORMAL);
  if (HUDScript::Instance) HUDScript::Instance->ShowHUD();

  const Ref<Widget> widget = StakesButtonTemplate->Get<Widget>();
  const float width = widget ? widget->Width() : 0;
  // Tier 1 stands at x0 + 20. With a width of 200, tier 3 stands at x0 + 2 * 210 + 20, or x0 +
  // 440.
  const float x0 = StakesButtonTemplate->LocalPosition().x;
  for (int tier = 1; tier <= Tiers; ++tier) {
    const Ref<Object> copy = Instantiate(StakesButtonTemplate, StakeButtonContainer);
    copy->SetName(std::string(ButtonName) + std::to_string(tier));
    copy->SetActive(true);
    copy->SetLocalPosition(
        {x0 + (width + ButtonGap) * static_cast<float>(tier - 1) + ListInset, 0, 0});
    copy->Get<OnlineStakesButton>()->Initialize(tier);
  }
  // Only now, as the loop copies it for each tier.
  StakesButtonTemplate->Destroy();
}

// Come from a race, the back key leads to the main menu rather than to the loading screen.
void OnlineStakesScreenScript::Start() {
  if (!ScreenManager::Instance) return;
  const std::string& last = ScreenManager::Instance->GetLastScreenName();
  if (last == Screens::SCREEN_LOADING || last == Screens::SCREEN_LOADING_NOIMAGE)
    ScreenManager::Instance->ResetLastScreen(Screens::SCREEN_MAINMENU);
}

// Null when the container holds no child of that name.
Ref<OnlineStakesButton> OnlineStakesScreenScript::GetButton(int tier) const {
  const Ref<Object> button =
      StakeButtonContainer->Find(std::string(ButtonName) + std::to_string(tier));
  return button ? button->Get<OnlineStakesButton>() : nullptr;
}
