// After a race in which a rival ran in a premium coat: that coat, offered once, at a discount, for
// the player's active horse. It is paid in the store when the configuration sells it there, else
// in game currency. Declining, or the trade, leaves the race.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

struct PremiumHorse;
class WDStoreItem;

class OneTimeHorseOfferScreen : public Component {
 public:
  static void Describe(Schema<OneTimeHorseOfferScreen>& schema);

  static constexpr float GameCurrencyShare = 0.75f;
  static constexpr std::string_view GameCurrencyPercentOff = "25";
  static constexpr float FadeOutTime = 1;
  static constexpr float FadeInTime = 2;
  static constexpr Vec3 PresentationStage{0, -2000, 0};
  static constexpr float ViewPixelsPerUnit = 2;

  // The price in game currency of a coat whose own price is that: three quarters, rounded up.
  static int DiscountedPrice(int primaryPrice);
  // Whether the coat is sold in the store: the purchase behaviour asks for it (or has not been
  // read, when its own default holds) and the catalogue has the trade's item.
  static std::shared_ptr<WDStoreItem> TradeItemFor(const PremiumHorse& horse);

  void SwitchHorses();
  void ExitScreen();

  bool IsStoreOffer() const { return _showIapOffer; }
  int DiscountAmount() const { return _discountAmount; }

  Ref<Object> FakePremiumHorseTemplate;
  Ref<Picture> HorseView;
  Ref<Label> HorseRarityLabel;
  Ref<Sprite> HorseMedalSprite;
  Ref<Label> Message;
  Ref<Label> CostLabel;
  Ref<Label> DiscountTagLabel;
  Ref<Object> DiscoutnTag;
  Ref<Sprite> CostIcon;
  Ref<Label> CoatNameLabel;

 private:
  void Start() override;
  void OnDestroy() override;
  void PresentHorse();
  void AddLamps(const Camera& camera);
  void OnBalanceChecked();
  void FinishTrade();

  Ref<Object> _generatedFakePremiumHorse;
  std::shared_ptr<RenderTexture> _view;
  std::shared_ptr<PremiumHorse> _myPremiumHorse;
  std::shared_ptr<WDStoreItem> _tradeItem;
  bool _showIapOffer = false;
  int _discountAmount = 99999;
  bool _alreadyCharged = false;
  bool _isTradeFinished = false;
  bool _isLeaving = false;
};
