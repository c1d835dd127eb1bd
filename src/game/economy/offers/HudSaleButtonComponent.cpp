#include "game/economy/offers/HudSaleButtonComponent.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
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
  OPTIONAL_FIELDS(DynamicTexture);
  HANDLERS(OnButtonClicked);
}

void HudSaleButtonComponent::Awake() { _widget = GetObject().Get<Widget>(); }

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

// The bundles with a picture for the HUD come with the store's bundles. The first-time offer and
// the special race deal open store pages of their own, and join the list when those exist.
void HudSaleButtonComponent::Refresh() {
  _availableSales.clear();
  _cachedHudItem = nullptr;
  if (WDBundleManager::Instance) {
    for (const auto& bundle : WDBundleManager::Instance->GetMyActiveBundles()) {
      if (!bundle->HasTag(WDStoreItemTag::hud)) continue;
      _availableSales.push_back(SaleType::HudItem);
      _cachedHudItem = bundle;
      break;
    }
  }
  Logger::Info("Refresh: _availableSales.Count= " + std::to_string(_availableSales.size()));
  if (_availableSales.empty()) return Hide();
  GetObject().SetActive(true);
}

void HudSaleButtonComponent::CheckSales() {
  const int count = static_cast<int>(_availableSales.size());
  if (_activeSaleIdx >= count || _isFading) return;
  if (count == 1) return SetSaleLook(_availableSales[_activeSaleIdx]);
  _isFading = true;
  Tweens::Fade(_widget, 0, FadeTime).OnComplete(this, [this] {
    _activeSaleIdx = (_activeSaleIdx + 1) % std::max<int>(1, _availableSales.size());
    TitleLabel->SetColor(NormalSaleTextColor);
    TimeLabel->SetColor(NormalSaleTextColor);
    _cycleCounter = 0;
    _secondCounter = 1;
    if (_activeSaleIdx < static_cast<int>(_availableSales.size())) {
      SetSaleLook(_availableSales[_activeSaleIdx]);
    }
    Tweens::Fade(_widget, 1, FadeTime).OnComplete(this, [this] { _isFading = false; });
  });
}

void HudSaleButtonComponent::SetSaleLook(SaleType sale) {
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
      Icon->SetSprite("");
      if (item && !item->sprite.empty()) Icon->SetSprite(item->sprite);
      if (item) TitleLabel->SetText(item->LocalizedTitle());
      TitleLabel->SetColor(Colors::White);
      TimeLabel->SetColor(Colors::White);
      _buttonCallback = [] { ScreenManager::Instance->ShowInterstitialPopup(); };
      // Until the bundle's own picture has arrived, the placeholder that the layout gives.
      if (DynamicTexture) DynamicTexture->GetObject().SetActive(true);
      break;
    }
  }
}

void HudSaleButtonComponent::UpdateCountdown() {
  if (_activeSaleIdx >= static_cast<int>(_availableSales.size())) return Hide();
  if (_availableSales[_activeSaleIdx] != SaleType::HudItem || !_cachedHudItem) return;
  const auto& expiry = _cachedHudItem->actualExpirationDate;
  if (!expiry) return TimeLabel->SetText("");
  const double left = (*expiry - Wendrel::Utils::DateTime::Now()).TotalSeconds();
  if (left > 0) {
    TimeLabel->SetText(iLoc::T("expiresInTime", {"time", UITimeFormatter::GetString(left)}));
  }
}

void HudSaleButtonComponent::Hide() { GetObject().SetActive(false); }

void HudSaleButtonComponent::SetData() {
  SpecialGraphic->UpdateGraphic(SpecialEventGraphic::EVENT_GRAPHIC::NONE);
  SpecialGraphicShadow->UpdateGraphic(SpecialEventGraphic::EVENT_GRAPHIC::NONE);
}

void HudSaleButtonComponent::OnButtonClicked() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  if (!ScreenManager::Instance) return;
  if (_buttonCallback) return _buttonCallback();
  ScreenManager::Instance->ShowBuyPremiumScreen();
}
