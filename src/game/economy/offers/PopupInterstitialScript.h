// The bundle popup: the player's bundles on offer now, one page each, with its picture, its price,
// a dot per page and the time left. A page whose bundle runs out closes the popup.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/ui/popups/PopupSetups.h"
#include "game/ui/popups/WDPopupBase.h"

class WDStoreItem;
class LocalizedPriceLabel;

class PopupInterstitialScript : public WDPopupBase, public PopupSetups::InterstitialPopup {
 public:
  static void Describe(Schema<PopupInterstitialScript>& schema);

  static constexpr float GrowDelay = 0.01f;
  static constexpr float TickBelowSeconds = 60 * 60;
  static constexpr float InactiveDotAlpha = 0.2f;

  void InitializeNewPopup() override;
  void OnBuyButtonPressed();
  void OnLeftArrowClicked();
  void OnRightArrowClicked();
  void OnCloseClicked();

  int PageIndex() const { return _pageIdx; }
  const std::shared_ptr<WDStoreItem>& CurrentBundle() const { return _curBundle; }
  const std::vector<Ref<Object>>& PageDots() const { return _dots; }

  Ref<Object> TheSpinner;
  Ref<Label> StatusLabel;
  Ref<Label> TimeRemainingLabel;
  Ref<Object> BuyButton;
  Ref<LocalizedPriceLabel> BuyButtonLabel;
  Ref<Picture> WWWTexture;
  Ref<Object> BackingContainer;
  Ref<Object> PageDotOne;
  Ref<Object> LeftArrow;
  Ref<Object> RightArrow;
  Ref<Label> TitleLabel;

 private:
  void Awake() override;
  void Update() override;
  void UpdateFromPageIndex(int pageIdx);
  void DoCountdown();
  void OpenExternalLink();
  Routine RepositionDots();

  float _elapsed = 0;
  bool _isCounting = false;
  bool _isClosing = false;
  std::vector<std::shared_ptr<WDStoreItem>> _myBundles;
  std::vector<Ref<Object>> _dots;
  int _pageIdx = 0;
  std::shared_ptr<WDStoreItem> _curBundle;
};
