// The targeted offer: one bundle chosen for a player who has just run short, sold against a
// minute's countdown. Letting the minute run out, or closing it, asks whether to pass the offer up.
#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/ui/popups/PopupSetups.h"
#include "game/ui/popups/WDPopupBase.h"

// The header names both types only through shared_ptr and Ref, so declarations are enough here;
// code that looks inside them must include their own headers.
class WDStoreItem;
class LocalizedPriceLabel;

class TargetedOfferScreenScript : public WDPopupBase, public PopupSetups::TargetedOfferScreen {
 public:
  static void Describe(Schema<TargetedOfferScreenScript>& schema);

  // In seconds, and a float like _elapsed, so the two can be compared without rounding to whole
  // seconds.
  static constexpr float TIMER_MAX = 60;
  static constexpr int DefaultCountdownBarWidth = 948;
  static constexpr float CloseButtonDelay = 1;
  static constexpr float PulseScale = 0.76f;
  static constexpr float PulseTime = 1;
  static constexpr float PressedScale = 0.8f;
  static constexpr float ConfirmOpenTime = 0.3f;
  static constexpr float ConfirmCloseTime = 0.2f;
  static constexpr float HideY = -700;
  static constexpr float HideTime = 0.5f;

  // Overrides a base's method, so whoever opens the popup can hand over the bundle through the
  // base type without knowing this class.
  void SetStoreItem(const std::shared_ptr<WDStoreItem>& item) override;
  void OnPurchaseClicked();
  void OnPurchaseSuccess(const std::shared_ptr<WDStoreItem>& item);
  void OnCloseClicked();
  void OnConfirmYes();
  void OnConfirmNo();
  void HidePopup();
  void ShowCloseButton();

  bool IsCountingDown() const { return _isCountingDown; }
  float Elapsed() const { return _elapsed; }

  Ref<Picture> KeyArtTexture;
  Ref<Sprite> CountdownBarSprite;
  Ref<Label> CountdownLabel;
  Ref<Object> CloseButton;
  Ref<Object> PurchaseButton;
  Ref<Object> HorseshoesSprite;
  Ref<Object> CashSprite;
  Ref<Label> ItemTitleLabel;
  Ref<Label> ItemSubtitleLabel;
  Ref<Label> RewardHorseshoesLabel;
  Ref<Label> RewardCashLabel;
  Ref<Label> PriceLabel;
  Ref<LocalizedPriceLabel> LocPriceLabel;
  Ref<Object> EnergyContainer;
  Ref<Label> RewardEnergyLabel;
  Ref<Object> ConfirmExitPopup;
  Ref<Object> ConfirmContainer;

 private:
  void Awake() override;
  void Update() override;
  void Initialize();

  float _elapsed = 0;
  // Shared ownership keeps the bundle alive for as long as this popup holds it. The pointer is
  // empty until an item has been assigned.
  std::shared_ptr<WDStoreItem> _storeItem;
  // Reads 948 until another width is assigned.
  int _origCountdownBarWidth = DefaultCountdownBarWidth;
  // Starts true, so IsCountingDown() already answers true on a popup that has been given no item
  // yet.
  bool _isCountingDown = true;
  bool _isHiding = false;
  Tween _pulse;
};
