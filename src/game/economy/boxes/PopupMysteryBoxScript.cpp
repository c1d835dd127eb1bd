/*
 * Joins a box to its opening animation and pays its contents. Initialize gives the presentation
 * the rewards and starts it after a short delay; the presentation calls back to pay at the first
 * opening and to close after the last prize. One flag guards the payment and another the closing,
 * since several paths lead to each. Holding theBox also keeps a crown box alive, which is how the
 * manager knows that it is still out.
 */
#include "game/economy/boxes/PopupMysteryBoxScript.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Sprite.h"
#include "game/data/player/ResourceManager.h"
#include "game/economy/boxes/MysteryBoxManager.h"
#include "game/economy/boxes/MysteryBoxPresentation.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

COMPONENT(PopupMysteryBoxScript) {
  schema.Extends<WDPopupBase>();
  FIELDS(MysteryBoxAnimation, BoxArt, BoxTitle);
  HANDLERS(OnScreenTapped, OnCloseClicked);
}

namespace {

// Indexed by the number of the class, so the order must follow the enum. The names also build
// sprite names and text keys, such as MysteryBoxLidGold and boxClassGold.
constexpr std::string_view ClassNames[] = {"Basic", "Silver", "Gold", "Platinum", "Legendary"};

void UpdateHud() {
  if (HUDScript::Instance) HUDScript::Instance->DoHUDUpdate();
}

}  // namespace

void PopupMysteryBoxScript::Awake() {
  WDPopupBase::Awake();
  // The presentation pays and closes through this link, and skips both while it is null.
  MysteryBoxAnimation->ParentPopup = this;
}

void PopupMysteryBoxScript::Initialize(const std::shared_ptr<MysteryBox>& box) {
  // There is nothing to show in an empty box, nor to pay.
  if (!box || box->CollectibleRewards.empty()) {
    Logger::Warning("An empty mystery box is not opened");
    _isPaid = true;
    WDPopupBase::ClosePopup();
    return;
  }
  theBox = box;
  collectiblesToAward = box->CollectibleRewards;
  MysteryBoxAnimation->SetRewards(collectiblesToAward);
  // The box takes the colours of its class.
  const auto classIndex = static_cast<size_t>(box->Class);
  const std::string_view className =
      classIndex < std::size(ClassNames) ? ClassNames[classIndex] : ClassNames[0];
  for (const auto& part : {"Base", "Lid"}) {
    if (const Ref<Object> art = BoxArt->Find(part)) {
      art->Get<Sprite>()->SetSprite("MysteryBox" + std::string(part) + std::string(className));
    }
  }
  BoxTitle->SetText(iLoc::T("boxClass" + std::string(className)));
  PopupContainer->SetLocalScale(1);
  // This counts as the first tap and starts the drop. If the player has tapped already, the box is
  // in INTRO and this one does nothing.
  CallLater(StartDelay, [this] { MysteryBoxAnimation->OnBoxClicked(); });
}

void PopupMysteryBoxScript::OnScreenTapped() {
  MysteryBoxAnimation->OnBoxClicked();
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
}

void PopupMysteryBoxScript::OnCloseClicked() {
  if (!TakeChoice()) return;
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  CallLater(CloseDelay, [this] {
    UpdateHud();
    ClosePopup();
  });
}

void PopupMysteryBoxScript::ConsumeMysteryBox() {
  // The flag is set before paying, so a listener that leads back here cannot pay the box twice.
  if (!theBox || std::exchange(_isPaid, true)) return;
  if (ResourceManager::Instance) {
    ResourceManager::Instance->ConsumeMysteryBox(*theBox);
    if (theBox->IsCrownBox) {
      ResourceManager::Instance->DeductCrowns(MysteryBoxManager::MAX_CROWNS,
                                              ResourceManager::Category::MysteryBox, "box");
    }
  }
  OnMysteryBoxPaid.Raise(*theBox);
  UpdateHud();
}

// The back key, the close button and the last prize all end here.
void PopupMysteryBoxScript::ClosePopup() {
  if (std::exchange(_isClosing, true)) return;
  // Read before the payment below, which sets the same flag.
  const bool wasOpened = _isPaid;
  ConsumeMysteryBox();
  WDPopupBase::ClosePopup();
  // A box left unopened still says what it has paid.
  if (wasOpened || !theBox || !ScreenManager::Instance) return;
  int cash = 0;
  int premium = 0;
  for (const auto& [item, amount] : theBox->CollectibleRewards) {
    // Rewards of one currency add up: Cash of 500 and 250 shows as 750. A box with only a coat
    // shows no reward popup.
    if (item.ItemType == CollectibleType::Cash) cash += amount;
    if (item.ItemType == CollectibleType::Premium) premium += amount;
  }
  if (cash > 0 || premium > 0) {
    ScreenManager::Instance->CreateRewardPopup(cash, premium, LocalizationKey());
  }
}
