/*
 * Shows one running sale at a time on a single button and cycles through them. Refresh builds
 * _availableSales, CheckSales fades from one entry to the next, SetSaleLook gives the button its
 * text, picture and click action, and UpdateCountdown writes the time left. They share
 * _activeSaleIdx, which can point past the end after the list shrinks, so it is compared with the
 * size before it is used. Update drives the cycle and the countdown with two separate timers.
 */
#include "game/economy/offers/HudSaleButtonComponent.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/player/User.h"
#include "game/data/player/UserDataManager.h"
#include "game/economy/offers/FirstTimeOfferScreenScript.h"
#include "game/economy/offers/WDBundleManager.h"
#include "game/economy/store/WDStoreItemManager.h"
#include "game/economy/widgets/SpecialEventGraphic.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/UITimeFormatter.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/ScreenManager.h"

COMPONENT(HudSaleButtonComponent) {
  FIELDS(TitleLabel, TimeLabel, Outline, Icon, SpecialGraphic, SpecialGraphicShadow,
         NormalSaleTextColor);
  // A layout may lack DynamicTexture, so code that touches it tests it first.
  OPTIONAL_FIELDS(DynamicTexture);
  HANDLERS(OnButtonClicked);
}

void HudSaleButtonComponent::Awake() {
  _widget = GetObject().Get<Widget>();
  // Kept now, before ShowHudTexture can replace it with a bundle's picture.
  if (DynamicTexture) _placeholderHudTexture = DynamicTexture->GetTexture();
  // The sale's title is written in the player's language.
  iLoc::OnLanguageChanged.Subscribe(this, [this](iLoc::Language) {
    if (_activeSaleIdx >= std::ssize(_availableSales)) return;
    SetSaleLook(_availableSales[_activeSaleIdx]);
    // SetSaleLook leaves the text of TimeLabel alone, so the countdown has to be written anew in
    // the new language.
    UpdateCountdown();
  });
}

void HudSaleButtonComponent::Update() {
  _cycleCounter += Time::Delta();
  _secondCounter += Time::Delta();
  if (_cycleCounter > CycleTime) {
    _cycleCounter = 0;
    CheckSales();
  }
  if (_secondCounter > 1) {
    _secondCounter = 0;
    UpdateCountdown();
  }
}

void HudSaleButtonComponent::Refresh() {
  _availableSales.clear();
  _cachedHudItem = nullptr;
  if (UserDataManager::Instance && UserDataManager::Instance->userData) {
    User& user = *UserDataManager::Instance->userData;
    // The order of the checks from here on is the order in which the button cycles: special offer,
    // starter offer, bundle.
    if (user.specialRaceOfferSecondsRemaining() > 0) {
      _availableSales.push_back(SaleType::SpecialOffer);
    }
    if (user.isFirstTimeOfferAvailable()) _availableSales.push_back(SaleType::FirstTimeOffer);
  }
  if (WDBundleManager::Instance) {
    for (const auto& bundle : WDBundleManager::Instance->GetMyActiveBundles()) {
      if (!bundle->HasTag(WDStoreItemTag::hud)) continue;
      _availableSales.push_back(SaleType::HudItem);
      _cachedHudItem = bundle;
      // One bundle at most is listed, because the countdown reads the single _cachedHudItem.
      break;
    }
  }
  if (_availableSales.empty()) return Hide();
  // A sale that ended under the current place would leave it past the end, and the button would
  // hide while other sales still run: it goes back to the first.
  if (_activeSaleIdx >= static_cast<int>(_availableSales.size())) {
    _activeSaleIdx = 0;
    SetSaleLook(_availableSales.front());
  }
  GetObject().SetActive(true);
}

void HudSaleButtonComponent::CheckSales() {
  const int count = static_cast<int>(_availableSales.size());
  // An empty list also ends here, as 0 >= 0. A fade still under way must finish first, or two
  // would change the same alpha.
  if (_activeSaleIdx >= count || _isFading) return;
  // There is nothing to fade to, but the look is set again because Refresh may have put another
  // sale in the same place.
  if (count == 1) return SetSaleLook(_availableSales[_activeSaleIdx]);
  _isFading = true;
  Tweens::Fade(_widget, 0, FadeTime).OnComplete(this, [this] {
    // With 3 sales, place 2 goes to (2 + 1) % 3 = 0. Refresh may have emptied the list during the
    // fade, and the 1 then keeps the divisor from being zero.
    _activeSaleIdx = (_activeSaleIdx + 1) % std::max<int>(1, _availableSales.size());
    // A bundle turns both labels white, so the normal colour is restored before SetSaleLook, which
    // may make them white again.
    TitleLabel->SetColor(NormalSaleTextColor);
    TimeLabel->SetColor(NormalSaleTextColor);
    _cycleCounter = 0;
    // The next Update lifts this above 1 and rewrites the countdown at once, instead of leaving
    // the last sale's time up for another second.
    _secondCounter = 1;
    if (_activeSaleIdx < static_cast<int>(_availableSales.size())) {
      SetSaleLook(_availableSales[_activeSaleIdx]);
    }
    Tweens::Fade(_widget, 1, FadeTime).OnComplete(this, [this] { _isFading = false; });
  });
}

void HudSaleButtonComponent::SetSaleLook(SaleType sale) {
  // The parts that only some sales use are switched off first, and each case turns on its own, so
  // nothing of the sale before remains.
  SpecialGraphic->GetObject().SetActive(false);
  SpecialGraphicShadow->GetObject().SetActive(false);
  if (DynamicTexture) DynamicTexture->GetObject().SetActive(false);
  TitleLabel->SetText("");
  switch (sale) {
    case SaleType::FirstTimeOffer:
      TitleLabel->SetText(iLoc::T("STARTING OUT CASH PACK"));
      Icon->SetSprite("Cash03");
      _buttonCallback = [] { ScreenManager::Instance->ShowFirstTimeOfferScreen(); };
      break;
    case SaleType::SpecialOffer: {
      const auto& vars = WDRuntime::Instance->Variables;
      TitleLabel->SetText(vars.raceDealRaceName + " SALE!");
      SpecialGraphic->GetObject().SetActive(true);
      SpecialGraphicShadow->GetObject().SetActive(true);
      SpecialGraphic->UpdateGraphic(vars.raceDealRaceId);
      SpecialGraphicShadow->UpdateGraphic(vars.raceDealRaceId);
      Icon->SetSprite("Gold03");
      _buttonCallback = [] { ScreenManager::Instance->ShowTimedSpecialOfferScreen(); };
      break;
    }
    case SaleType::HudItem: {
      const auto item =
          WDStoreItemManager::Instance
              ? WDStoreItemManager::Instance->GetFirstStoreItemByTag(WDStoreItemTag::hud)
              : nullptr;
      // Emptied first, so that an item without a picture does not keep the icon of the sale
      // before.
      Icon->SetSprite("");
      // A bundle names its cash and its horseshoe pictures together; the first stands for it.
      if (item && !item->sprite.empty()) Icon->SetSprite(Trim(Split(item->sprite, ',').front()));
      if (item) TitleLabel->SetText(item->LocalizedTitle());
      TitleLabel->SetColor(Colors::White);
      TimeLabel->SetColor(Colors::White);
      _buttonCallback = [] { ScreenManager::Instance->ShowInterstitialPopup(); };
      // Until the bundle's own picture has arrived, the placeholder that the layout gives.
      ShowHudTexture(item ? item->HudTexture : nullptr);
      break;
    }
  }
}

void HudSaleButtonComponent::ShowHudTexture(const std::shared_ptr<Texture>& texture) {
  if (!DynamicTexture) return;
  const auto& shown = texture ? texture : _placeholderHudTexture;
  // With neither a picture nor a placeholder, the object is hidden rather than drawn empty.
  DynamicTexture->GetObject().SetActive(shown != nullptr);
  if (shown) DynamicTexture->SetTexture(shown);
}

void HudSaleButtonComponent::UpdateCountdown() {
  if (_activeSaleIdx >= static_cast<int>(_availableSales.size())) return Hide();
  switch (_availableSales[_activeSaleIdx]) {
    case SaleType::HudItem: {
      if (!_cachedHudItem) return;
      // A picture that arrives late is shown as soon as it is there.
      if (DynamicTexture && _cachedHudItem->HudTexture &&
          DynamicTexture->GetTexture() != _cachedHudItem->HudTexture) {
        ShowHudTexture(_cachedHudItem->HudTexture);
      }
      const auto& expiry = _cachedHudItem->actualExpirationDate;
      // A bundle without an end date shows no countdown.
      if (!expiry) return TimeLabel->SetText("");
      const double left = (*expiry - Wendrel::Utils::DateTime::Now()).TotalSeconds();
      // At zero or below, the last text stays; the sale leaves the list when Refresh builds it
      // again.
      if (left > 0) {
        TimeLabel->SetText(iLoc::T("expiresInTime", {"time", UITimeFormatter::GetString(left)}));
      }
      return;
    }
    case SaleType::SpecialOffer: {
      if (!UserDataManager::Instance || !UserDataManager::Instance->userData) return;
      const int left = UserDataManager::Instance->userData->specialRaceOfferSecondsRemaining();
      if (left > 0) {
        TimeLabel->SetText(iLoc::T("expiresInTime", {"time", UITimeFormatter::GetString(left)}));
      }
      return;
    }
    case SaleType::FirstTimeOffer: {
      if (!UserDataManager::Instance || !UserDataManager::Instance->userData) return;
      User& user = *UserDataManager::Instance->userData;
      const float played = user.elapsedGameTime();
      if (played > FirstTimeOfferScreenScript::FIRSTTIME_OFFER_DURATION) {
        // Cleared before Refresh, which would otherwise list the offer again. Refresh also
        // rebuilds the list this switch has just read, so the method returns straight after it.
        user.SetIsFirstTimeOfferAvailable(false);
        return Refresh();
      }
      // The offer runs on time played: after 1200 seconds of play, 1800 - 1200 = 600 are left.
      TimeLabel->SetText(iLoc::T(
          "expiresInTime",
          {"time", UITimeFormatter::GetString(
                       static_cast<double>(FirstTimeOfferScreenScript::FIRSTTIME_OFFER_DURATION) -
                       played)}));
      return;
    }
  }
}

void HudSaleButtonComponent::Hide() { GetObject().SetActive(false); }

void HudSaleButtonComponent::SetData() {
  SpecialGraphic->UpdateGraphic(SpecialEventGraphic::EVENT_GRAPHIC::NONE);
  SpecialGraphicShadow->UpdateGraphic(SpecialEventGraphic::EVENT_GRAPHIC::NONE);
}

void HudSaleButtonComponent::OnButtonClicked() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  // The actions set in SetSaleLook use ScreenManager::Instance without a test of their own, so
  // this check has to stay ahead of them.
  if (!ScreenManager::Instance) return;
  if (_buttonCallback) return _buttonCallback();
  // Reached while no sale's look has been set yet, so the click leads to the premium shop.
  ScreenManager::Instance->ShowBuyPremiumScreen();
}
