// The race's field: the six horse controllers of the race scene. At the scene's start it builds the
// field (five computer horses made for the mission and the player's horse, each in a gate drawn at
// random), passes the flow's commands to every horse at once, and fixes the finishing order and
// times when the first horse crosses the line.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Engine.h"
#include "game/foundation/core/Logger.h"

class Horse;
class HorseController;

class HorseManager : public Component {
 public:
  static constexpr int NUM_HORSES = 6;
  static constexpr int NUM_CPU_HORSES = 5;
  static constexpr int USER_HORSE_INDEX = 5;
  // One roll in this many picks a computer horse to be a premium one.
  static constexpr int PREMIUM_ROLL_RANGE = 15;
  // How far behind the winner a horse may be, by the winner's tier, and how much later it may
  // finish for that.
  static constexpr float MIN_TIER = 1;
  static constexpr float MAX_TIER = 10;
  static constexpr float TIER1_TRAIL_DISTANCE = 700;
  static constexpr float TOP_TIER_TRAIL_DISTANCE = 1400;
  static constexpr float MAX_TRAIL_SECONDS = 25;

  static inline Ref<HorseManager> Instance;
  static void Describe(Schema<HorseManager>& schema);

  // 0 to 4 the computer horses, 5 the player's.
  std::array<Ref<HorseController>, NUM_HORSES> HorseControllers;

  // The field

  void SetupHorseControllers();
  std::vector<std::shared_ptr<Horse>> GenerateCPUHorses(const std::vector<std::string>& textures);
  std::shared_ptr<Horse> UpdateAttribsForCpuHorse(std::shared_ptr<Horse> horse);
  float GenerateAttributeForOnlineHorse(float userHorseAttribVal, float baseAttrPct,
                                        std::string_view attrName);

  // Every horse at once, in array order

  void StartHorsesWalkingToGate();
  void StickHorsesInGate();
  void SetAllHorsesRunning();
  void SetAllHorsesDone();
  void PauseAllHorsePhysics();
  void ResumeAllHorsePhysics();
  void SetAllHorsesIdle();

  // Results

  void FinalizeRaceResults(const std::shared_ptr<Horse>& winner);
  float CalculateFinishTimeFromDistance(float distance) const;
  const std::shared_ptr<Horse>& GetWinningHorse() const { return _winningHorse; }
  // The player's, else the first.
  Ref<HorseController> GetUserHorseController() const;
  // For the major win, which shows the player's horse alone.
  void HideCPUHorses();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // One of the first two attributes of a computer horse in an ordinary race.
  float GenerateRequiredAttribute(float requirement, float userValue, bool isStandardBreed,
                                  float lowFudge, float maxFudge);

  // The gameplay HUD's clock, which is the race's official time.
  float RaceClock() const;

  std::shared_ptr<Horse> _winningHorse;
  Wendrel::Logger _log{"HorseManager"};
};
