// The stakes race's intro, in the race scene before the start: the field fills up as opponents
// join, each horse is given its odds, and the player picks one of four wagers at the player's own
// odds before a countdown starts the race. Without a network the field is the computer's, at once,
// once the player asks for it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Label.h"
#include "game/Engine.h"
#include "game/data/career/Wager.h"

class BettingButtonComponent;
class Horse;
class HorseController;
class ResultRow;
struct WDRuntimeVars;

class OnlineRaceIntroScreenScript : public Component {
 public:
  static void Describe(Schema<OnlineRaceIntroScreenScript>& schema);

  static constexpr float OffscreenButtonsX = 500;
  static constexpr float ButtonsInTime = 0.7f;
  static constexpr float ButtonsOutTime = 0.3f;
  static constexpr float JoinWindow = 9;
  static constexpr float ShortestJoinWait = 0.5f;
  static constexpr float RowMoveTime = 0.5f;
  static constexpr float BigCountdownStep = 1.5f;
  static constexpr float RaceBeginsStep = 1.5f;
  static constexpr float ChooseWait = 3;
  static constexpr float GetReadyWait = 2;
  static constexpr float BalanceCountTime = 1.5f;
  static constexpr float VsCpuDelay = 0.5f;
  // Horses at this share of the field's range or above are favourites, quoted odds-on.
  static constexpr float FavouriteShare = 0.85f;

  // The wagers offered at the player's odds, in the order free, medium, big, all-in.
  struct Wagers {
    std::array<Wager, 4> wagers{Wager(0, 0, 0), Wager(0, 0, 0), Wager(0, 0, 0), Wager(0, 0, 0)};
    bool isAllInCapped = false;
  };

  // A horse's odds as "win:stake", from its rating within the shown field's.
  static std::string GetOddsStringFromHorse(const Horse& horse, float minTotal, float maxTotal);
  // The odds for a share of the field's range, from 0 (the weakest) to 1; a favourite's longest
  // odds-on price is 1:`favouriteDraw`.
  static std::string OddsForShare(float share, int favouriteDraw);
  // Win over stake; 1 for odds that do not read.
  static float OddsRatio(std::string_view odds);
  static Wagers WagersForOdds(std::string_view userOdds, uint32_t reward, int region, uint32_t cash,
                              const WDRuntimeVars& vars);
  // Speed counts double.
  static float RatingOf(const Horse& horse);

  void OnRaceVsCpuClicked(Ref<Object> btn);
  void BeginSequence();
  void AddHorseToDisplay(const std::shared_ptr<Horse>& horse, const Ref<ResultRow>& row);
  void SetOddsOnBettingButtons(const std::string& userOddsString);
  void SelectFirstButton();
  void UpdateBalanceLabels();
  void StartRace();
  void OnBetSelected(Ref<BettingButtonComponent> button);
  void CheckAllInBetAllowed();
  Routine DoCountdown();
  Routine DoFakeJoins();
  Routine DoBigCountdown();

  bool IsOnline() const { return _isOnline; }
  const std::string& UserOdds() const { return _userOdds; }

  Ref<Label> CountdownLabel;
  Ref<Label> BigCountdownLabel;
  Ref<Object> CountdownSpinner;
  std::vector<Ref<Object>> OfflineObjects;
  std::vector<Ref<Object>> OnlineObjects;
  std::vector<Ref<ResultRow>> PlayerRows;
  Ref<Object> UserHighlight;
  Ref<Object> WaitingContainer;
  Ref<Object> BettingButtons;
  Ref<BettingButtonComponent> FreeBetButton;
  Ref<BettingButtonComponent> MediumBetButton;
  Ref<BettingButtonComponent> BigBetButton;
  Ref<BettingButtonComponent> AllInBetButton;
  Ref<Label> UserBalance;
  Ref<Label> UserPremiumBalance;
  // The tier raced, in the header.
  Ref<Label> TierLabel;

  std::vector<Vec3> RowPositions;

 private:
  using Shown = std::vector<std::pair<std::shared_ptr<Horse>, Ref<ResultRow>>>;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  Ref<ResultRow> RowOf(const std::shared_ptr<Horse>& horse) const;
  void Join(const Ref<HorseController>& controller);

  std::array<std::string, 5> _origUserNames;
  std::array<std::string, 5> _origHorseNames;
  std::vector<Ref<HorseController>> _cpuHorseControllers;
  bool _isSequenceActive = false;
  bool _isOnline = false;
  float _minHorseAttribTotal = 100000;
  float _maxHorseAttribTotal = 0;
  Shown _visibleHorses;
  Shown _invisibleHorses;
  Ref<BettingButtonComponent> _selectedBetButton;
  bool _isUserAQuitter = false;
  std::string _userOdds;
};
