/*
 * Runs the store popup: it lays out a row of item cards for one category, may put an offer wall
 * button among them, and lets the player change currency, watch a video for a reward or leave.
 * Initialize sets the category, and RefreshButtons then destroys the old row and builds a new one
 * from the store item manager. The row's state is shared by the methods: _xPos is where the next
 * button goes, _numButtonsOnScreen counts those placed, and _iapButtons holds them for centring
 * and removal. A successful purchase is announced to the player, with OnExitScreen handed over as
 * the follow-up.
 */
#include "game/economy/storescreen/IAPScreenScript.h"

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/Helpers.h"
#include "game/data/player/ResourceManager.h"
#include "game/economy/ads/AdManager.h"
#include "game/economy/offerwall/TapjoyButtonComponent.h"
#include "game/economy/offerwall/WDOfferWallManager.h"
#include "game/economy/purchase/PurchaseManager.h"
#include "game/economy/purchase/StandardPurchaseNotifier.h"
#include "game/economy/store/WDStoreItemManager.h"
#include "game/economy/storescreen/IAPButtonComponent.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

namespace {

// Gives the tag's name for the labels that tell where a request came from, as "iapscreen-premium";
// a value without a name gives an empty string.
std::string TagName(WDStoreItemTag tag) {
  for (const EnumName& name : EnumNames(tag)) {
    if (name.value == static_cast<int>(tag)) return std::string(name.name);
  }
  return {};
}

}  // namespace

COMPONENT(IAPScreenScript) {
  schema.Extends<WDPopupBase>();
  FIELDS(ItemButtonTemplate, ScreenTitle, ButtonContainer, BuyOtherCurrencyButtonLabel,
         BuyOtherCurrencyIcon, ButtonScrollView);
  OPTIONAL_FIELDS(OfferWallButtonTemplate, ButtonSpacing);
  HANDLERS(OnViewOtherCurrencyPressed, OnEarnPressed, OnExitScreen);
}

void IAPScreenScript::Awake() {
  // The store slides in as a whole, so its body is not grown as other popups' are.
  PopupInit(true);
  if (HUDScript::Instance) {
    HUDScript::Instance->ShowHUD();
    HUDScript::Instance->SetAddButtonVisibility(false);
  }
  Managers::PurchaseManager::OnPurchaseSuccess.Subscribe(this, &IAPScreenScript::OnPurchaseSuccess);
  // A store left open under the options shows the language chosen there at once.
  iLoc::OnLanguageChanged.Subscribe(this, [this](iLoc::Language) {
    // Before the first Initialize no category has been asked for and there is nothing to redraw.
    // Afterwards the whole row is rebuilt, since the cards take their texts when they are filled.
    if (_isInitialized) Initialize(_iapCategory);
  });
  if (BarnHelpers::Instance) BarnHelpers::Instance->Disable3dCameras();
}

void IAPScreenScript::OnDestroy() {
  Managers::PurchaseManager::OnPurchaseSuccess.Unsubscribe(this);
  iLoc::OnLanguageChanged.Unsubscribe(this);
  // HideScreen does this too; here it covers a screen that is destroyed without being hidden
  // first.
  if (BarnHelpers::Instance) BarnHelpers::Instance->EnableLastCamera();
}

void IAPScreenScript::Initialize(WDStoreItemTag iapCategory) {
  _iapCategory = iapCategory;
  _isInitialized = true;
  // RefreshButtons does not reset the position itself, so whoever calls it has to do so, or the
  // new row would start where the old one ended.
  _xPos = 0;
  RefreshButtons();
  UpdateScreenLabels();
}

// The result is a place in the row counted from 1, and 0 means no offer wall button. Without a
// WDRuntime the defaults of a fresh WDRuntimeVars apply. Categories without a case of their own
// use the item count, which puts the button just before the last item: with 4 items it comes
// fourth and the last item fifth. An empty category gives 0 and so no button.
int IAPScreenScript::OfferWallPlacement(WDStoreItemTag tag, int itemCount) {
  const auto* vars = WDRuntime::Instance ? &WDRuntime::Instance->Variables : nullptr;
  switch (tag) {
    case WDStoreItemTag::premium:
      return vars ? vars->tapjoyButtonPlacementPremium
                  : WDRuntimeVars{}.tapjoyButtonPlacementPremium;
    case WDStoreItemTag::cash:
      return vars ? vars->tapjoyButtonPlacementCash : WDRuntimeVars{}.tapjoyButtonPlacementCash;
    case WDStoreItemTag::limited_bundle:
      return 0;
    default:
      return itemCount;
  }
}

void IAPScreenScript::RefreshButtons() {
  for (const Ref<Object>& button : _iapButtons) {
    // A button may already be gone by itself, which leaves its reference null.
    if (button) button->Destroy();
  }
  _iapButtons.clear();
  BringInNewButtons();
}

void IAPScreenScript::BringInNewButtons() {
  const auto items = WDStoreItemManager::Instance
                         ? WDStoreItemManager::Instance->GetWDStoreItemsByTag(_iapCategory)
                         : std::vector<std::shared_ptr<WDStoreItem>>{};
  _numButtonsOnScreen = 0;
  const int placement = OfferWallPlacement(_iapCategory, static_cast<int>(items.size()));
  const bool showOfferWall =
      placement > 0 && OfferWallButtonTemplate && WDOfferWallManager::IsEnabled();
  bool offerWallAdded = false;
  for (const auto& item : items) {
    // The count is of buttons already placed, so a placement of 2 is met once one item stands in
    // the row. The flag keeps the offer wall from being added twice.
    if (showOfferWall && !offerWallAdded && placement == _numButtonsOnScreen + 1) {
      AddOfferWallButton();
      offerWallAdded = true;
    }
    const Ref<Object> button = PlaceInRow(ItemButtonTemplate);
    // An item whose card could not be made takes up no room and is not counted, so the row has no
    // gap.
    if (!button) continue;
    _xPos += ButtonSpacing;
    const Ref<IAPButtonComponent> component = button->Get<IAPButtonComponent>();
    if (component) component->Initialize(item, ButtonScrollView);
    _iapButtons.push_back(button);
    ++_numButtonsOnScreen;
    // This has to follow Initialize, because the overlay is filled from the item that the card has
    // kept.
    if (component && item->HasTag(WDStoreItemTag::interstitial)) {
      component->PlayIAPGlintAnimation();
      component->ShowSpecialOverlay();
    }
  }
  // A placement beyond the end of the row, such as 6 with 3 items, puts the button last.
  if (showOfferWall && !offerWallAdded) AddOfferWallButton();
  // A routine still waiting from an earlier row is stopped, so that quick changes of category
  // leave a single centring to run.
  _centring.Stop();
  _centring = StartRoutine(CentreTheRow());
}

Ref<Object> IAPScreenScript::PlaceInRow(const Ref<Object>& original) {
  Ref<Object> button = Instantiate(original, ButtonContainer);
  if (!button) return nullptr;
  // The reset comes before the position is set, since it would otherwise undo it. The copy is then
  // switched on, in case the original is kept inactive.
  WDUtils::ResetToZero(button);
  button->SetLocalPosition({_xPos, 0, 0});
  button->SetActive(true);
  return button;
}

void IAPScreenScript::AddOfferWallButton() {
  const Ref<Object> button = PlaceInRow(OfferWallButtonTemplate);
  if (!button) return;
  if (const auto offerWall = button->Get<TapjoyButtonComponent>()) {
    offerWall->Initialize(_iapCategory, "iapscreen-" + TagName(_iapCategory));
  }
  _iapButtons.push_back(button);
  _xPos += ButtonSpacing;
  ++_numButtonsOnScreen;
}

// Once the new row has been laid out.
Routine IAPScreenScript::CentreTheRow() {
  co_await Seconds(CentreDelay);
  // Integer division picks the middle: index 2 of 5 buttons, and also index 2 of 4, the one right
  // of the centre. An empty row gives 0, which the size test below rejects.
  const size_t middle = static_cast<size_t>(_numButtonsOnScreen / 2);
  const bool scrolls = _numButtonsOnScreen > MostButtonsWithoutScrolling;
  // The view is enabled for the centring even if the row is too short to scroll; the last line
  // then sets the state that the player is left with.
  ButtonScrollView->SetEnabled(true);
  if (middle < _iapButtons.size() && _iapButtons[middle]) {
    // A row that cannot scroll is put in place at once; one that can glides there.
    ButtonScrollView->CentreOn(_iapButtons[middle], /*atOnce=*/!scrolls);
    ButtonScrollView->SetCentresOnChild(false);
  }
  ButtonScrollView->SetEnabled(scrolls);
}

void IAPScreenScript::UpdateScreenLabels() {
  switch (_iapCategory) {
    case WDStoreItemTag::premium:
      ScreenTitle->SetText(iLoc::T("lblBuyHorseshoes"));
      BuyOtherCurrencyButtonLabel->SetText(iLoc::T("lblBuyCash"));
      BuyOtherCurrencyIcon->SetSprite(Helpers::IconCashSpriteName);
      break;
    case WDStoreItemTag::cash:
      ScreenTitle->SetText(iLoc::T("lblBuyCash"));
      BuyOtherCurrencyButtonLabel->SetText(iLoc::T("lblBuyHorseshoes"));
      BuyOtherCurrencyIcon->SetSprite(Helpers::IconHorseshoesSpriteName);
      break;
    // Any other category offers horseshoes as the other currency, which agrees with
    // OnViewOtherCurrencyPressed: whatever is not premium switches to premium.
    default:
      ScreenTitle->SetText(iLoc::T("lblSpecialsButton"));
      BuyOtherCurrencyButtonLabel->SetText(iLoc::T("lblBuyHorseshoes"));
      BuyOtherCurrencyIcon->SetSprite(Helpers::IconHorseshoesSpriteName);
      break;
  }
}

void IAPScreenScript::OnPurchaseSuccess(const std::shared_ptr<WDStoreItem>& item) {
  if (!item) return;
  // The follow-up names this screen as its owner and closes the store by the same path as the exit
  // button.
  StandardPurchaseNotifier::NotifyUserOfGrant(*item, {this, [this] { OnExitScreen(); }});
}

void IAPScreenScript::OnViewOtherCurrencyPressed() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  _iapCategory =
      _iapCategory == WDStoreItemTag::premium ? WDStoreItemTag::cash : WDStoreItemTag::premium;
  _xPos = 0;
  RefreshButtons();
  UpdateScreenLabels();
}

void IAPScreenScript::OnEarnPressed() {
  if (!AdManager::Instance) return;
  // The amount of 1 is stated three times, in this list and in AddPremium and the reward popup of
  // OnVideoWatched, and has to be changed in all three together.
  const ResourceList rewards{{{ResourceType::Hard, "premium", 1}}};
  AdManager::Instance->ShowVideoAd(
      [store = Ref<IAPScreenScript>(this)](bool completed) {
        // The screen may be gone by the time the video ends, so the callback holds a reference
        // that it tests; without the screen, OnVideoWatched is not run.
        if (store) store->OnVideoWatched(completed);
      },
      rewards, "IAPScreenScript-" + TagName(_iapCategory));
}

void IAPScreenScript::OnVideoWatched(bool completed) {
  if (!completed) return;
  if (ResourceManager::Instance) {
    ResourceManager::Instance->AddPremium(1, ResourceManager::Category::ADS,
                                          "videoAd-" + TagName(_iapCategory));
  }
  // The HUD is updated after the premium is added, so that it can show the new balance.
  if (HUDScript::Instance) HUDScript::Instance->DoHUDUpdate();
  if (ScreenManager::Instance) ScreenManager::Instance->CreateRewardPopup(0, 1, "SUCCESS");
}

void IAPScreenScript::OnExitScreen() { HideScreen(); }

void IAPScreenScript::HideScreen(OwnedAction exitFunction) {
  // The first call sets the flag and goes on; a later one returns at once, and its exit function
  // is dropped. This keeps a second press during the slide from starting another.
  if (std::exchange(_isHiding, true)) return;
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  if (BarnHelpers::Instance) BarnHelpers::Instance->EnableLastCamera();
  if (HUDScript::Instance) {
    HUDScript::Instance->SetAddButtonVisibility(true);
    HUDScript::Instance->DoHUDUpdate();
  }
  UIUtils::SlideDown(GetObject(), SlideTime, this, [this, exit = std::move(exitFunction)] {
    // An exit function replaces ClosePopup rather than preceding it, so whoever passes one takes
    // over the closing of the screen.
    if (exit) return exit();
    ClosePopup();
  });
}
