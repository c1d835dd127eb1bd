// The daily bonus: a little race of six cartoon horses in a popup. The player picks a runner, the
// six gallop, and the place of the player's horse pays a prize; then the seven days of the week
// played show, and every seventh day earns a Silver mystery box. Another race costs 3 horseshoes
// for each one already run in this popup. It cannot be closed by the back key.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/economy/dailybonus/AnimatedDailyBonusHorse.h"
#include "game/economy/wheel/DailyBonusDayComponent.h"
#include "game/ui/popups/WDPopupBase.h"

class DailyBonusScreenScript : public WDPopupBase {
 public:
  static void Describe(Schema<DailyBonusScreenScript>& schema);

  static constexpr int HorseCount = 6;
  static constexpr int ReplayCostPerRace = 3;
  static constexpr float RaceMinSeconds = 9;
  static constexpr float RaceMaxSeconds = 11;
  static constexpr float StartX = -323;
  static constexpr float RewindTilt = 8;
  static constexpr float RewindSeconds = 4.25f;
  static constexpr int StripDays = DailyBonusDayComponent::StripDays;
  static constexpr float StripStartX = -380;
  static constexpr float StripStep = 90;
  static constexpr float StripSlideTime = 0.1f;
  static constexpr float StripDelayDivisor = 25;
  static constexpr int FlashCount = 40;
  static constexpr float FlashHalf = 0.25f;
  static constexpr double NotificationSeconds = 86400;

  struct Prize {
    int premium = 0;
    int cash = 0;
    const char* icon = "";
  };
  // By place from 1; every place from 4 on pays as the fourth.
  static Prize PrizeForPlace(int place);
  // "50,000 Cash".
  static std::string GetRewardStringForPlace(int place);
  // "1st", "2nd", "3rd", "4th"...
  static std::string PlaceText(int place);
  // Into the wallet, with the category "DailyBonus" and the item id "Place:2".
  static void GrantPlace(int place);
  // The week that the strip shows for so many days played, counted from 0.
  static int StripWeek(int days) { return (days - 1) / StripDays; }
  static bool EarnsBox(int days) { return days >= 2 && days % StripDays == 0; }

  void Initialize();
  void ShowPreRaceContainer();
  void OnStartRaceButtonClicked(Ref<Object> btn);
  void FlashHorse(std::string_view name);
  void HandleOnFinishLineCrossed(Ref<Object> placeLabel, int horseIndex);
  void HandleUserHorseFinish(int place);
  void ShowProgressiveContainer();
  void OnMysteryBoxSelect();
  void AwardMysteryBox();
  void OnPlayAgainPressed();
  void GoToPremiumShop();
  void OnContinuePressed(Ref<Object> btn);

  Ref<AnimatedDailyBonusHorse> Horse1;
  Ref<AnimatedDailyBonusHorse> Horse2;
  Ref<AnimatedDailyBonusHorse> Horse3;
  Ref<AnimatedDailyBonusHorse> Horse4;
  Ref<AnimatedDailyBonusHorse> Horse5;
  Ref<AnimatedDailyBonusHorse> Horse6;
  Ref<Label> RaceWin1;
  Ref<Label> RaceWin2;
  Ref<Label> RaceWin3;
  Ref<Label> RaceWin4;
  Ref<Object> PreRaceContainer;
  Ref<Object> DuringRaceContainer;
  Ref<Object> PostRaceContainer;
  Ref<Object> ContinueButton;
  Ref<Object> WinHighlight;
  Ref<Object> PlayAgainButton;
  Ref<Label> PlayAgainCostLabel;
  Ref<Label> AmountWonLabel;
  Ref<Label> PlaceLabel;
  Ref<Object> HorseShoesWonObject;
  Ref<Sprite> prizeIconSprite;
  Ref<DailyBonusDayComponent> DayOneComponent;
  Ref<Object> BoxIcon;
  Ref<Object> BoxGlow;
  std::vector<Ref<DailyBonusDayComponent>> dailyBonusComponents;
  bool hasEarnedMysteryBox = false;
  Ref<Object> SelectedHorseOutline;
  int curFinishIdx = 1;
  int userHorseSelection = -1;
  int numAttempts = 0;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::array<Ref<AnimatedDailyBonusHorse>, HorseCount> Horses() const {
    return {Horse1, Horse2, Horse3, Horse4, Horse5, Horse6};
  }
  Ref<Label> PrizeRowLabel(int place) const;
  Routine Blink(Ref<Sprite> outline);
  void StopBoxTweens();

  RoutineHandle _blink;
  bool _isLeaving = false;
};
