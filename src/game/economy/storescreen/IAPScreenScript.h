// The store: a row of the items of one page (horseshoes, cash, or a special offer), with the offer
// wall among them where the configuration places it, a switch to the other currency and a video
// that earns a horseshoe. It rises from below over the current screen and slides away again.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/economy/store/WDStoreItemTag.h"
#include "game/foundation/core/OwnedAction.h"
#include "game/ui/popups/PopupSetups.h"
#include "game/ui/popups/WDPopupBase.h"

class WDStoreItem;

class IAPScreenScript : public WDPopupBase, public PopupSetups::IapScreen {
 public:
  static void Describe(Schema<IAPScreenScript>& schema);

  static constexpr float DefaultButtonSpacing = 295;
  static constexpr float CentreDelay = 0.1f;
  static constexpr float SlideTime = 0.25f;
  static constexpr int MostButtonsWithoutScrolling = 3;

  void Initialize(WDStoreItemTag iapCategory) override;
  void Refresh(WDStoreItemTag iapCategoryFilter) { Initialize(iapCategoryFilter); }
  void OnPurchaseSuccess(const std::shared_ptr<WDStoreItem>& item);

  void OnViewOtherCurrencyPressed();
  void OnEarnPressed();
  void OnExitScreen();
  // Slides the store away; then `exitFunction`, or else it closes.
  void HideScreen(OwnedAction exitFunction = {});

  // The row as it stands, in order.
  const std::vector<Ref<Object>>& Buttons() const { return _iapButtons; }
  WDStoreItemTag Category() const { return _iapCategory; }
  // The 1-based place of the offer wall in the row of a page of that many items; 0 for none.
  static int OfferWallPlacement(WDStoreItemTag tag, int itemCount);

  Ref<Object> ItemButtonTemplate;
  Ref<Object> OfferWallButtonTemplate;
  Ref<Label> ScreenTitle;
  Ref<Object> ButtonContainer;
  float ButtonSpacing = DefaultButtonSpacing;
  Ref<Label> BuyOtherCurrencyButtonLabel;
  Ref<Sprite> BuyOtherCurrencyIcon;
  Ref<ScrollView> ButtonScrollView;

 private:
  void Awake() override;
  void OnDestroy() override;
  void RefreshButtons();
  void BringInNewButtons();
  void AddOfferWallButton();
  Ref<Object> PlaceInRow(const Ref<Object>& original);
  void UpdateScreenLabels();
  Routine CentreTheRow();
  void OnVideoWatched(bool completed);

  std::vector<Ref<Object>> _iapButtons;
  WDStoreItemTag _iapCategory = WDStoreItemTag::cash;
  float _xPos = 0;
  bool _isInitialized = false;
  int _numButtonsOnScreen = 0;
  bool _isHiding = false;
  RoutineHandle _centring;
};
