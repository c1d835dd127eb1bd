// One of the four wagers of a stakes race: what it bets, what it pays back on a win and, for the
// all-in wager, its price in horseshoes. Choosing it hands its wager to the race; the others then
// step back.
#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/Engine.h"
#include "game/data/career/Wager.h"
#include "game/foundation/core/WDEvent.h"

class BettingButtonLockComponent;

class BettingButtonComponent : public Component {
 public:
  static void Describe(Schema<BettingButtonComponent>& schema);

  static inline Wendrel::Utils::WDEvent<Ref<BettingButtonComponent>> OnSelected;
  static constexpr Color TextGrey = Color::FromBytes(90, 90, 90);
  static constexpr std::string_view NoAmount = "---";

  void SetData(const Wager& wager, bool isBetCapped);
  void OnComponentClicked();
  const Wager& GetWager() const { return _myWager; }
  void OnAnySelected(Ref<BettingButtonComponent> button);
  bool IsSelected() const { return _isSelected; }

  Ref<Widget> Backing;
  Ref<Label> TitleLabel;
  Ref<Sprite> BettingCurrencyIcon;
  Ref<Label> BetAmountLabel;
  Ref<Sprite> WinCurrencyIcon;
  Ref<Label> WinAmountLabel;
  Ref<BettingButtonLockComponent> CooldownComponent;
  Ref<Object> PremiumCostContainer;
  Ref<Label> PremiumCostLabel;
  Ref<Object> Highlight;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Deselect();

  Wager _myWager{0, 0, 0};
  Color _selectedColor;
  Ref<Object> _myParent;
  std::string _title;
  bool _isSelected = false;
  bool _hasData = false;
};
