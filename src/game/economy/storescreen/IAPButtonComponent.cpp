/*
 * Fills one store card from a store item and sends its purchase button's click to the purchase
 * manager. Initialize has to come first: it keeps the item, which ShowSpecialOverlay and
 * OnButtonClick need, and sets the flag without which a click is ignored. The card has two
 * layouts, one for cash and premium together and one for a single currency, and ShowContents
 * switches between them. The overlay and the glint stay hidden until the screen asks for them.
 */
#include "game/economy/storescreen/IAPButtonComponent.h"

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "game/data/Helpers.h"
#include "game/economy/purchase/PurchaseManager.h"
#include "game/economy/store/WDStoreItem.h"
#include "game/economy/storescreen/IAPSpecialBundleOverlay.h"
#include "game/economy/storescreen/LocalizedPriceLabel.h"
#include "game/economy/storescreen/StorePrices.h"
#include "game/economy/widgets/SpecialEventGraphic.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"

COMPONENT(IAPButtonComponent) {
  FIELDS(PurchaseButton, TitleLabel, LocPriceLabel, PriceLabel, DiscountLabel, HighlightSprite,
         HighlightLabel, BestValueGraphic, BundleItemContainer, BundleCashIcon, BundlePremiumIcon,
         BundleCashRewardLabel, BundlePremiumRewardLabel, SingleItemContainer, SingleIcon,
         SingleRewardLabel, SingleRewardLabelIcon);
  // A card may lack these three, so each use below tests for null first; the required fields above
  // are used without a test.
  OPTIONAL_FIELDS(SpecialArtSprite, SpecialOverlay, IAPGlintAnimation);
  HANDLERS(OnButtonClick);
}

// Initialize shows the purchase button again, so this has to run before it; a card that gets no
// item keeps its button hidden.
void IAPButtonComponent::Awake() {
  PurchaseButton->SetActive(false);
  if (SpecialOverlay) SpecialOverlay->GetObject().SetActive(false);
  if (IAPGlintAnimation) IAPGlintAnimation->GetObject().SetActive(false);
}

void IAPButtonComponent::Initialize(const std::shared_ptr<WDStoreItem>& item,
                                    const Ref<ScrollView>& /*scrollParent*/) {
  if (!item) return;
  _wdStoreItem = item;
  PurchaseButton->SetActive(true);
  GetObject().SetName("Btn_" + item->productId);

  TitleLabel->SetText(iLoc::T(item->title));
  PriceLabel->SetText(StorePrices::FallbackPrice(item->costUsd));
  LocPriceLabel->SetProductId(item->productId);
  ShowContents(*item);

  const std::string discount = UIUtils::GetDiscountString(item->premium, item->cash, item->costUsd);
  DiscountLabel->GetObject().SetActive(!discount.empty());
  if (!discount.empty()) DiscountLabel->SetText(discount + " " + std::string(iLoc::T("DISCOUNT")));

  ShowBadge(*item);

  if (SpecialArtSprite) {
    // The conditional yields a temporary string in either case, and binding it to the const
    // reference keeps it alive to the end of this block.
    const std::string& raceId =
        WDRuntime::Instance ? WDRuntime::Instance->Variables.raceDealRaceId : std::string();
    // The race's picture needs both a limited bundle and a race id; otherwise the empty name is
    // passed, so that a card filled again does not keep an earlier race.
    SpecialArtSprite->UpdateGraphic(
        item->HasTag(WDStoreItemTag::limited_bundle) && !raceId.empty() ? raceId : "");
  }
  _isInitialized = true;
}

void IAPButtonComponent::ShowContents(const WDStoreItem& item) {
  const auto amount = [](int value) { return NumberFormat::Format(value, "#,0"); };
  const bool hasPremium = item.premium > 0;
  const bool hasCash = item.cash > 0;
  if (hasPremium && hasCash) {
    SingleItemContainer->SetActive(false);
    BundleItemContainer->SetActive(true);
    BundleCashRewardLabel->SetText(amount(item.cash));
    BundlePremiumRewardLabel->SetText(amount(item.premium));
    // A bundle names two sprites in one field, cash first and premium second, as "Cash02, Gold02";
    // spaces around the names are trimmed. Any other count of names falls back to the two default
    // icons and is logged.
    const std::vector<std::string> sprites = Split(item.sprite, ',');
    if (sprites.size() == 2) {
      BundleCashIcon->SetSprite(Trim(sprites[0]));
      BundlePremiumIcon->SetSprite(Trim(sprites[1]));
    } else {
      BundleCashIcon->SetSprite(FallbackCashSprite);
      BundlePremiumIcon->SetSprite(FallbackPremiumSprite);
      Logger::Error("incorrectly formatted sprite names for IAPButton " + item.productId);
    }
    return;
  }
  // An item with neither currency, such as one that grants energy, leaves both containers as they
  // were.
  if (!hasPremium && !hasCash) return;
  BundleItemContainer->SetActive(false);
  SingleItemContainer->SetActive(true);
  if (!item.sprite.empty()) SingleIcon->SetSprite(item.sprite);
  SingleRewardLabel->SetText(amount(hasPremium ? item.premium : item.cash));
  SingleRewardLabelIcon->SetSprite(hasPremium ? Helpers::IconHorseshoesSpriteName
                                              : Helpers::IconCashSpriteName);
}

// The badge is cleared first, so a second Initialize leaves no trace of the last item. One badge
// is shown at most: an item marked both mostPopular and bestValue shows MOST POPULAR.
void IAPButtonComponent::ShowBadge(const WDStoreItem& item) {
  HighlightLabel->SetText("");
  HighlightSprite->SetColor(Colors::Black.WithAlpha(0));
  BestValueGraphic->SetActive(false);
  if (item.mostPopular) {
    HighlightLabel->SetText(iLoc::T("MOST POPULAR"));
    HighlightSprite->SetColor(MostPopularColor);
  } else if (item.greatDeal) {
    HighlightLabel->SetText(iLoc::T("GREAT DEAL!"));
    HighlightSprite->SetColor(GreatDealColor);
  } else if (item.bestValue) {
    BestValueGraphic->SetActive(true);
  }
}

void IAPButtonComponent::PlayIAPGlintAnimation() {
  if (!IAPGlintAnimation) return;
  // Awake switched this object off, so it is switched on before the clip is played.
  IAPGlintAnimation->GetObject().SetActive(true);
  IAPGlintAnimation->Play(GlintClip);
}

void IAPButtonComponent::ShowSpecialOverlay() {
  if (!SpecialOverlay || !_wdStoreItem) return;
  SpecialOverlay->GetObject().SetActive(true);
  SpecialOverlay->Initialize(_wdStoreItem);
  // The overlay reckons the saving against its struck-through price; the card's own tag, which
  // reckons it otherwise, would show a second and different figure over it.
  if (_wdStoreItem->showDynamicDiscount) DiscountLabel->GetObject().SetActive(false);
}

void IAPButtonComponent::OnButtonClick() {
  if (!_isInitialized || !Managers::PurchaseManager::Instance) return;
  // No callbacks are passed; the store screen hears of a success through
  // PurchaseManager::OnPurchaseSuccess.
  Managers::PurchaseManager::Instance->Purchase(_wdStoreItem, "store-iap-button", {}, {}, {});
}
