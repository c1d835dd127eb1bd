// One item of the store's row: what the item holds, its price, its saving and its badge, and for a
// bundle an overlay with its picture and countdown. Its purchase button buys the item.
#pragma once

#include <memory>

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiAnimator.h"
#include "game/Engine.h"

class WDStoreItem;
class LocalizedPriceLabel;
class SpecialEventGraphic;
class IAPSpecialBundleOverlay;

class IAPButtonComponent : public Component {
 public:
  static void Describe(Schema<IAPButtonComponent>& schema);

  static constexpr Color MostPopularColor = Color::FromBytes(89, 142, 174);
  static constexpr Color GreatDealColor = Color::FromBytes(248, 115, 12);
  static constexpr std::string_view GlintClip = "DoubleShineStoreItem";
  static constexpr std::string_view FallbackCashSprite = "Cash02";
  static constexpr std::string_view FallbackPremiumSprite = "Gold02";

  // The scroll view is the one that the row lies in; drags over the button already reach it.
  void Initialize(const std::shared_ptr<WDStoreItem>& item, const Ref<ScrollView>& scrollParent);
  void PlayIAPGlintAnimation();
  void ShowSpecialOverlay();
  void OnButtonClick();

  const std::shared_ptr<WDStoreItem>& Item() const { return _wdStoreItem; }
  bool IsInitialized() const { return _isInitialized; }

  Ref<Object> PurchaseButton;
  Ref<Label> TitleLabel;
  Ref<LocalizedPriceLabel> LocPriceLabel;
  Ref<Label> PriceLabel;
  Ref<Label> DiscountLabel;
  Ref<Sprite> HighlightSprite;
  Ref<Label> HighlightLabel;
  Ref<Object> BestValueGraphic;
  Ref<SpecialEventGraphic> SpecialArtSprite;
  Ref<Object> BundleItemContainer;
  Ref<Sprite> BundleCashIcon;
  Ref<Sprite> BundlePremiumIcon;
  Ref<Label> BundleCashRewardLabel;
  Ref<Label> BundlePremiumRewardLabel;
  Ref<Object> SingleItemContainer;
  Ref<Sprite> SingleIcon;
  Ref<Label> SingleRewardLabel;
  Ref<Sprite> SingleRewardLabelIcon;
  Ref<IAPSpecialBundleOverlay> SpecialOverlay;
  Ref<UiAnimator> IAPGlintAnimation;

 private:
  void Awake() override;
  void ShowContents(const WDStoreItem& item);
  void ShowBadge(const WDStoreItem& item);

  std::shared_ptr<WDStoreItem> _wdStoreItem;
  bool _isInitialized = false;
};
