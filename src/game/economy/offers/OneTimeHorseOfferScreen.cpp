/*
 * Offers the coat last seen on a rival for the player's active horse, and swaps it in once it is
 * paid for. Start takes the coat from the last horse controller seen, stages the horse and settles
 * the price and the way of paying, which SwitchHorses then follows. The store route goes from the
 * purchase callback to FinishTrade; the currency route passes through OnBalanceChecked first. The
 * flags for charged, finished and leaving keep a repeated press or callback from running a step
 * twice.
 */
#include "game/economy/offers/OneTimeHorseOfferScreen.h"

#include <bit>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "game/data/Helpers.h"
#include "game/data/horses/PremiumHorse.h"
#include "game/data/horses/PremiumHorseManager.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/economy/purchase/PurchaseManager.h"
#include "game/economy/store/WDStoreItemManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/race/flow/InGameFlowManager.h"
#include "game/race/horses/HorseController.h"
#include "game/stable/cutscenes/PremiumHorseCutscene.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/WDCameraFade.h"
#include "game/ui/hud/HUDScript.h"

COMPONENT(OneTimeHorseOfferScreen) {
  FIELDS(HorseRarityLabel, HorseMedalSprite, Message, CostLabel, DiscountTagLabel, CostIcon);
  OPTIONAL_FIELDS(FakePremiumHorseTemplate, HorseView, DiscoutnTag, CoatNameLabel);
  HANDLERS(SwitchHorses, ExitScreen);
}

namespace {

// The decimal point of the percentage as the configuration gives it, without trailing zeros.
std::string PlainNumber(float value) {
  std::string text = NumberFormat::Format(value, "F");
  // Without a separator the zeros are part of the number itself: "100" must not be stripped to
  // "1".
  if (text.find_first_of(".,") == std::string::npos) return text;
  while (!text.empty() && text.back() == '0') text.pop_back();
  // Runs after the zeros are gone: "25.00" becomes "25." and then "25", while "12.50" ends as
  // "12.5" and keeps its point.
  if (!text.empty() && (text.back() == '.' || text.back() == ',')) text.pop_back();
  return text;
}

}  // namespace

// Rounding up favours the higher price: 10 gives 7.5 and so 8, 99 gives 74.25 and so 75. The share
// of 0.75 has an exact binary form, so a multiple of four, such as 100, comes out at exactly 75
// and is not pushed up by one.
int OneTimeHorseOfferScreen::DiscountedPrice(int primaryPrice) {
  return static_cast<int>(std::ceil(GameCurrencyShare * static_cast<double>(primaryPrice)));
}

// A null result is the answer "sell for game currency", not an error. It comes back when the store
// is not asked for, when the coat has no trade sku or when there is no store manager to look it up
// in.
std::shared_ptr<WDStoreItem> OneTimeHorseOfferScreen::TradeItemFor(const PremiumHorse& horse) {
  // The conditional yields a temporary optional, which the const reference keeps alive until the
  // function ends.
  const auto& behaviour = WDRuntime::Instance ? WDRuntime::Instance->PurchaseBehaviour
                                              : std::optional<WDPurchaseBehaviour>{};
  const bool forceStore =
      behaviour ? behaviour->force_horsetrade_iap : WDPurchaseBehaviour{}.force_horsetrade_iap;
  if (!forceStore || horse.tradeSku.empty() || !WDStoreItemManager::Instance) return nullptr;
  return WDStoreItemManager::Instance->GetWDStoreItemByItemId(horse.tradeSku);
}

// Fills the screen once. When no coat is found, _myPremiumHorse stays null, the labels keep their
// content and SwitchHorses does nothing, but ExitScreen still works.
void OneTimeHorseOfferScreen::Start() {
  if (HUDScript::Instance) HUDScript::Instance->DisableBackButton();
  const auto* controller = PremiumHorseManager::Instance
                               ? dynamic_cast<HorseController*>(
                                     PremiumHorseManager::Instance->LastHorseControllerSeen.Get())
                               : nullptr;
  if (controller) _myPremiumHorse = controller->MyPremiumHorse;
  // Comes before the check for a coat, so the horse is staged even when there is none to sell.
  PresentHorse();
  if (!_myPremiumHorse) {
    Logger::Error("No premium horse to offer");
    return;
  }
  const PremiumHorse& horse = *_myPremiumHorse;
  if (CoatNameLabel) CoatNameLabel->SetText(iLoc::T(horse.id));
  const PremiumHorseRarity rarity = PremiumHorseManager::GetRarityFromPremiumHorse(horse);
  HorseRarityLabel->SetText(iLoc::T(NameOf(rarity)));
  HorseMedalSprite->SetColor(PremiumHorseManager::GetColorFromRarity(rarity));

  // The item is looked up once and kept, so the price on the label and the route taken in
  // SwitchHorses belong to the same decision.
  _tradeItem = TradeItemFor(horse);
  _showIapOffer = _tradeItem != nullptr;
  if (_showIapOffer) {
    CostIcon->GetObject().SetActive(false);
    CostLabel->SetText(Managers::PurchaseManager::GetLocalizedPriceString(_tradeItem->productId));
    DiscountTagLabel->SetText(iLoc::T("percentOff", {"percent", PlainNumber(horse.pctOff)}));
  } else {
    CostIcon->SetSprite(horse.costCash > 0 ? Helpers::IconCashSpriteName
                                           : Helpers::IconHorseshoesSpriteName);
    // The same stored amount is shown, checked against the balance and deducted, so the three
    // cannot differ.
    _discountAmount = DiscountedPrice(horse.PrimaryCurrencyAmount());
    CostLabel->SetText(NumberFormat::Format(_discountAmount, "#,0"));
    // This percentage is a fixed text, not worked out from GameCurrencyShare: a share of 0.75 goes
    // with "25", and the two have to change together.
    DiscountTagLabel->SetText(
        iLoc::T("percentOff", {"percent", std::string(GameCurrencyPercentOff)}));
  }
  Message->SetText(iLoc::T("promptForHorseTrade"));
}

// The horse trots past in a picture of its own, staged away from the course and out of its light.
void OneTimeHorseOfferScreen::PresentHorse() {
  if (!FakePremiumHorseTemplate) return;
  _generatedFakePremiumHorse = Instantiate(FakePremiumHorseTemplate);
  if (!_generatedFakePremiumHorse) return;
  _generatedFakePremiumHorse->SetPosition(PresentationStage);
  // This has to run before AddLamps, whose lamps are also children of the horse and would be
  // switched off with the others.
  for (const auto& light : _generatedFakePremiumHorse->GetAllInChildren<Light>(true)) {
    light->SetEnabled(false);
  }
  const auto cutscene = _generatedFakePremiumHorse->Get<PremiumHorseCutscene>();
  if (!cutscene) return;
  const auto* controller = PremiumHorseManager::Instance
                               ? dynamic_cast<HorseController*>(
                                     PremiumHorseManager::Instance->LastHorseControllerSeen.Get())
                               : nullptr;
  if (controller) cutscene->SetData(*controller, false);
  cutscene->SetOneTimeOffer();
  const Ref<Camera> camera = cutscene->MyCamera ? cutscene->MyCamera->Get<Camera>() : nullptr;
  if (!camera || !HorseView) return;
  AddLamps(*camera);
  const Vec2 size(HorseView->Width(), HorseView->Height());
  // The texture has two pixels for each unit of the widget, so a view of 300 by 200 gets one of
  // 600 by 400. The camera draws into it and HorseView shows it.
  _view = std::make_shared<RenderTexture>(Int2(glm::floor(size * ViewPixelsPerUnit)));
  camera->target = _view;
  HorseView->SetTexture(_view);
}

// The cutscene's own sun would outshine the course's, so the horse gets two lamps of its own, on
// the layer that only its camera sees: a warm one over the camera and a cool one behind the horse.
void OneTimeHorseOfferScreen::AddLamps(const Camera& camera) {
  const Vec3 eye = camera.GetObject().Position();
  const Vec3 horse = _generatedFakePremiumHorse->Position();
  // Turns the camera's layer mask into the index of its lowest set bit: a mask with only bit 8 set
  // gives layer 8. The mask must have a bit set, since for zero the count is the mask's full width
  // and names no layer.
  const int layer = std::countr_zero(camera.layers.mask);
  const struct {
    Vec3 position;
    Color color;
    float intensity;
  } lamps[] = {
      {eye + Vec3(0, 4, 0), Color::FromBytes(255, 233, 200), 1.0f},
      {horse + (horse - eye) * 0.6f + Vec3(0, 5, 0), Color::FromBytes(191, 212, 255), 0.5f},
  };
  for (const auto& lamp : lamps) {
    const Ref<Object> holder = Object::Create("OfferLamp");
    holder->SetParent(_generatedFakePremiumHorse, false);
    holder->SetPosition(lamp.position);
    holder->SetLayer(layer);
    const Ref<Light> light = holder->Add<Light>();
    light->type = LightType::Point;
    light->color = lamp.color;
    light->intensity = lamp.intensity;
    // The reach grows with the staging: a camera 10 units from the horse gives each lamp a range
    // of 25.
    light->range = glm::length(eye - horse) * 2.5f;
  }
}

// The horse was instantiated outside this screen's own objects, so it has to be destroyed by hand.
void OneTimeHorseOfferScreen::OnDestroy() {
  if (_generatedFakePremiumHorse) _generatedFakePremiumHorse->Destroy();
}

// Starts the payment and leaves the trade itself to the callbacks. Nothing happens without a coat,
// after a finished trade or once the player is leaving.
void OneTimeHorseOfferScreen::SwitchHorses() {
  if (!_myPremiumHorse || _isTradeFinished || _isLeaving) return;
  if (_showIapOffer) {
    if (!Managers::PurchaseManager::Instance) return;
    Managers::PurchaseManager::Instance->Purchase(
        _tradeItem, Managers::PurchaseManager::OneTimeHorseOfferScreen, {},
        {this, [this](const std::shared_ptr<WDStoreItem>&) { FinishTrade(); }}, {},
        PurchaseGoods::HorseTrade(UserHorseManager::GetActiveHorseTier(), _myPremiumHorse->id));
    return;
  }
  if (!ResourceManager::Instance) return;
  const PremiumHorse& horse = *_myPremiumHorse;
  // No currency is taken here; the deduction waits for OnBalanceChecked.
  ResourceManager::Instance->DoBalanceCheckWithCallbacks(
      horse.PrimaryCurrency(), _discountAmount, iLoc::T(horse.id).ToUpper(), this,
      [this] { OnBalanceChecked(); }, false);
}

void OneTimeHorseOfferScreen::OnBalanceChecked() {
  if (!_myPremiumHorse || _isTradeFinished) return;
  // The exchange sets the flag before the deduction, so a second call finds it true and does not
  // charge again.
  if (!std::exchange(_alreadyCharged, true) && ResourceManager::Instance) {
    ResourceManager::Instance->DeductCurrency(_myPremiumHorse->PrimaryCurrency(), _discountAmount,
                                              "horse_trade", _myPremiumHorse->id);
  }
  FinishTrade();
}

// Both ways of paying end here, and the exchange lets the trade through once. The skin changes
// before the fade starts, so the new coat does not depend on the fade reaching its end.
void OneTimeHorseOfferScreen::FinishTrade() {
  if (!_myPremiumHorse || std::exchange(_isTradeFinished, true)) return;
  if (AudioManager::instance) AudioManager::instance->PlayDingNeigh();
  UserHorseManager::SwitchActiveHorseSkin(_myPremiumHorse->id, "hybrid", true);
  // The next screen is set up when the one-second fade-out is over, just as the two-second fade-in
  // begins. The inner callback captures nothing, so it does not touch this screen while it is
  // being replaced.
  WDCameraFade::DoFadeOut(FadeOutTime, {this, [] {
                                          WDCameraFade::DoFadeIn(FadeInTime);
                                          if (!ScreenManager::Instance) return;
                                          ScreenManager::Instance->InitializeNewScreen(
                                              Screens::SCREEN_HORSETRADE, "TWEEN_NONE", true, {},
                                              false);
                                        }});
}

// Declines the offer. The finished trade is tested first, so a press during its fade neither marks
// the screen as leaving nor ends the race flow a second way.
void OneTimeHorseOfferScreen::ExitScreen() {
  if (_isTradeFinished || std::exchange(_isLeaving, true)) return;
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  if (ScreenManager::Instance) ScreenManager::Instance->ResetLastScreen(Screens::SCREEN_MAINMENU);
  if (InGameFlowManager::Instance) InGameFlowManager::Instance->Finish("");
}
