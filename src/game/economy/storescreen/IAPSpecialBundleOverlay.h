// What a bundle adds over its item button in the store: its picture, its price beside the struck
// regular price and the saving, what it holds, and the time left to buy it.
#pragma once

#include <memory>

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class WDStoreItem;
class LocalizedPriceLabel;

class IAPSpecialBundleOverlay : public Component {
 public:
  static void Describe(Schema<IAPSpecialBundleOverlay>& schema);

  static constexpr float PriceLabelPosY = 64;
  static constexpr float UpdateInterval = 1;
  static constexpr std::string_view NoTimeText = "---";

  void Initialize(const std::shared_ptr<WDStoreItem>& item);
  void ShowDiscountedPrice(bool showDiscount);
  void ShowDynamicRewards(bool show);
  // The title is always the item's own.
  void SetDynamicTitle(std::string_view title);
  void ShowTimeRemaining(bool show);
  void DoTimeRemainingLabelUpdate();

  Ref<Picture> ItemImage;
  Ref<LocalizedPriceLabel> LocPriceLabel;
  Ref<Label> PriceLabel;
  Ref<Label> RegularPriceLabel;
  Ref<Label> LocRegularPriceLabel;
  Ref<Object> StrikeThrough;
  Ref<Object> DiscountPercentageCallout;
  Ref<Label> DiscountPercentage;
  float PriceLabelStandardPosY = 0;
  float PriceLabelDiscountPosY = 0;
  Ref<Object> TimeRemainingHolder;
  Ref<Label> TimeRemainingLabel;
  Ref<Object> TimeRemainingBacking;
  Ref<Object> DynamicTitleHolder;
  Ref<Label> DynamicTitle;
  Ref<Object> DynamicRewardItem01;
  Ref<Label> DynamicRewardItem01_Label;
  Ref<Sprite> DynamicRewardItem01_Icon;
  Ref<Object> DynamicRewardItem02;
  Ref<Label> DynamicRewardItem02_Label;
  Ref<Sprite> DynamicRewardItem02_Icon;

 private:
  void Update() override;

  float _elapsed = UpdateInterval;
  std::shared_ptr<WDStoreItem> _myItem;
};
