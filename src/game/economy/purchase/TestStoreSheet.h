// The test store's purchase sheet: what is bought, its price, a plain word that no money is
// charged, and the choice to buy, to cancel or to have the payment declined. It lies over every
// screen and the input lock, and moves on real time, since the game stands still meanwhile.
#pragma once

#include <functional>

#include "engine/ui/Label.h"
#include "game/Engine.h"
#include "platform/store/Store.h"

class TestStoreSheet : public Component {
 public:
  static void Describe(Schema<TestStoreSheet>& schema);

  static constexpr float SlideSeconds = 0.25f;

  // Answers exactly once: Cancel when it goes without a choice.
  static Ref<TestStoreSheet> Show(const platform::PurchaseSheet& sheet,
                                  std::function<void(platform::PurchaseSheet::Answer)> answer);

  Ref<Object> Sheet;
  Ref<Label> TitleLabel;
  Ref<Label> PriceLabel;
  Ref<Label> ProductLabel;

 private:
  void OnBuyClicked() { Answer(platform::PurchaseSheet::Answer::Buy); }
  void OnCancelClicked() { Answer(platform::PurchaseSheet::Answer::Cancel); }
  void OnDeclineClicked() { Answer(platform::PurchaseSheet::Answer::Decline); }
  void Answer(platform::PurchaseSheet::Answer answer);
  void Update() override;
  void OnDestroy() override;

  std::function<void(platform::PurchaseSheet::Answer)> _answer;
  float _restingY = 0;
};
