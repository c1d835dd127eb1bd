/*
 * Fills in a bundle's extra display from one WDStoreItem and keeps its countdown current.
 * Initialize stores the item and pushes its title, prices, rewards and picture into the scene's
 * labels and icons. The discount, reward, title and countdown steps all read that stored item, so
 * Initialize has to come first. Update then rewrites the time left about once a second, and once
 * none is left it asks ScreenManager for the premium purchase screen.
 */
#include "game/economy/storescreen/IAPSpecialBundleOverlay.h"

#include "engine/scene/Schema.h"
#include "game/data/Helpers.h"
#include "game/economy/store/WDStoreItem.h"
#include "game/economy/storescreen/LocalizedPriceLabel.h"
#include "game/economy/storescreen/StorePrices.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UITimeFormatter.h"
#include "game/foundation/core/UIUtils.h"
#include "game/ui/ScreenManager.h"

COMPONENT(IAPSpecialBundleOverlay) {
  FIELDS(ItemImage, LocPriceLabel, PriceLabel, RegularPriceLabel, StrikeThrough,
         DiscountPercentageCallout, DiscountPercentage, TimeRemainingHolder, TimeRemainingLabel,
         DynamicTitleHolder, DynamicTitle, DynamicRewardItem01, DynamicRewardItem01_Label,
         DynamicRewardItem01_Icon, DynamicRewardItem02, DynamicRewardItem02_Label,
         DynamicRewardItem02_Icon);
  OPTIONAL_FIELDS(LocRegularPriceLabel, TimeRemainingBacking, PriceLabelStandardPosY,
                  PriceLabelDiscountPosY);
}

void IAPSpecialBundleOverlay::Initialize(const std::shared_ptr<WDStoreItem>& item) {
  if (!item) return;
  // Stored before the calls below, because ShowDiscountedPrice and ShowDynamicRewards read it and
  // return early without it.
  _myItem = item;
  DynamicTitle->SetText(item->LocalizedTitle());
  PriceLabel->SetText(StorePrices::FallbackPrice(item->costUsd));
  LocPriceLabel->SetProductId(item->productId);
  ShowDiscountedPrice(item->showDynamicDiscount);
  ShowDynamicRewards(item->showDynamicRewards);
  // An item without a texture leaves the picture as it was.
  if (item->StoreItemTexture) {
    ItemImage->SetTexture(item->StoreItemTexture);
    ItemImage->GetObject().SetActive(true);
  }
}

void IAPSpecialBundleOverlay::ShowDiscountedPrice(bool show) {
  DiscountPercentageCallout->SetActive(show);
  StrikeThrough->SetActive(show);
  RegularPriceLabel->GetObject().SetActive(show);
  if (LocRegularPriceLabel) LocRegularPriceLabel->GetObject().SetActive(show);
  LocPriceLabel->GetObject().SetLocalY(PriceLabelPosY);
  // The parts are switched before this test, so hiding works even with no item; only the texts
  // need one.
  if (!show || !_myItem) return;
  const WDStoreItem& item = *_myItem;
  if (UIUtils::GetDiscountString(item.premium, item.cash, item.costUsd).empty()) return;
  const int64_t regular = StorePrices::RegularPriceCents(item.premium, item.cash, item.costUsd);
  RegularPriceLabel->SetText(StorePrices::FallbackPrice(regular));
  if (LocRegularPriceLabel) LocRegularPriceLabel->SetText(StorePrices::FallbackPrice(regular));
  // The percentage is measured against the regular price, so it differs from the discount that
  // price was grown by: 1000 cents grown by 50% give 1500, and the saving is 500 of 1500, or 33%.
  DiscountPercentage->SetText(StorePrices::SavingAgainstRegular(regular, item.costUsd));
}

void IAPSpecialBundleOverlay::ShowDynamicRewards(bool show) {
  DynamicRewardItem01->SetActive(show);
  DynamicRewardItem02->SetActive(show);
  if (!show || !_myItem) return;
  const auto amount = [](int value) { return NumberFormat::Format(value, "#,0"); };
  // Each slot stays on only for an amount above zero, so a bundle of cash alone hides the second
  // one.
  DynamicRewardItem01->SetActive(_myItem->cash > 0);
  DynamicRewardItem01_Label->SetText(amount(_myItem->cash));
  DynamicRewardItem01_Icon->SetSprite(Helpers::IconCashSpriteName);
  DynamicRewardItem02->SetActive(_myItem->premium > 0);
  DynamicRewardItem02_Label->SetText(amount(_myItem->premium));
  DynamicRewardItem02_Icon->SetSprite(Helpers::IconHorseshoesSpriteName);
}

void IAPSpecialBundleOverlay::SetDynamicTitle(std::string_view /*title*/) {
  if (_myItem) DynamicTitle->SetText(_myItem->LocalizedTitle());
}

void IAPSpecialBundleOverlay::ShowTimeRemaining(bool show) { TimeRemainingHolder->SetActive(show); }

void IAPSpecialBundleOverlay::Update() {
  _elapsed += Time::Delta();
  // The count starts at a full interval, so the first frame in which time passes already fills the
  // label.
  if (_elapsed <= UpdateInterval) return;
  _elapsed = 0;
  DoTimeRemainingLabelUpdate();
}

void IAPSpecialBundleOverlay::DoTimeRemainingLabelUpdate() {
  if (!_myItem || !_myItem->actualExpirationDate) {
    TimeRemainingLabel->SetText(NoTimeText);
    TimeRemainingHolder->SetActive(false);
    return;
  }
  // Switched on again at each update, so while the item has an expiry date,
  // ShowTimeRemaining(false) lasts only until the next one.
  TimeRemainingHolder->SetActive(true);
  const TimeSpan left = *_myItem->actualExpirationDate - Wendrel::Utils::DateTime::Now();
  TimeRemainingLabel->SetText(UITimeFormatter::GetLongerString(left));
  if (left.TotalSeconds() > 0) return;
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  if (ScreenManager::Instance) ScreenManager::Instance->ShowBuyPremiumScreen();
}
