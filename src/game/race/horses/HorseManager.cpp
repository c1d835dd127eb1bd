/*
 * Builds the field when the scene starts and settles the finishing order when the race ends.
 * SetupHorseControllers draws the gates, has GenerateCPUHorses make the rivals, gives each its
 * attributes through UpdateAttribsForCpuHorse and hands it to its controller; the player's horse
 * takes the last slot. Rivals are measured against the player's own horse, by a rule that depends
 * on the mission's length and type. FinalizeRaceResults must store the winner before the other
 * times are worked out, because CalculateFinishTimeFromDistance reads the winner's time and tier.
 */
#include "game/race/horses/HorseManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RaceType.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/User.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/static/HorseTextureManager.h"
#include "game/data/static/HorseTypeManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/WDUtils.h"
#include "game/race/horses/HorseController.h"
#include "game/race/screens/GameplayHudScript.h"
#include "game/race/track/LaneData.h"
#include "game/race/track/LaneManager.h"
#include "game/race/tutorial/FTUEManager.h"
#include "game/stable/dressing/HorseTextureHelper.h"

COMPONENT(HorseManager) {
  FIELDS(HorseControllers);
  HANDLERS(StartHorsesWalkingToGate, StickHorsesInGate, SetAllHorsesRunning, SetAllHorsesDone,
           PauseAllHorsePhysics, ResumeAllHorsePhysics, SetAllHorsesIdle, HideCPUHorses);
}

namespace {

const Mission* ActiveMission() {
  return UserDataManager::Instance ? UserDataManager::Instance->activeMission.get() : nullptr;
}

WDRuntimeVars RuntimeVars() {
  return WDRuntime::Instance ? WDRuntime::Instance->Variables : WDRuntimeVars();
}

int CurrentRegion() {
  return RegionDataManager::Instance ? RegionDataManager::Instance->CUR_REGION : 1;
}

// The spread of a computer horse's first two attributes around the race's requirement.
constexpr float SPEED_LOW_FUDGE = -20;
constexpr float ACCELERATION_LOW_FUDGE = -25;
// A player's horse below the requirement meets rivals from a little under it to well above it.
constexpr float BELOW_REQUIREMENT_LOW = -0.05f;
constexpr float BELOW_REQUIREMENT_HIGH = 0.4f;
// Where a non-standard horse's rivals start, between the requirement and the horse.
constexpr float HYBRID_BASE_MIN_SHARE = 0.25f;
constexpr float STAMINA_FINISH_LOW = -20;
constexpr float STAMINA_FINISH_HIGH = 10;
constexpr float FORM_SPREAD = 5;

}  // namespace

void HorseManager::Awake() { Instance = this; }

void HorseManager::OnDestroy() {
  // Clears the pointer only while it still names this manager, so a newer one that has already
  // registered itself stays in place.
  if (Instance.Get() == this) Instance = nullptr;
}

void HorseManager::Start() { SetupHorseControllers(); }

void HorseManager::SetupHorseControllers() {
  const Mission* mission = ActiveMission();
  const std::string_view type = mission ? std::string_view(mission->type) : std::string_view();

  std::vector<std::string> shirts;
  if (const auto& textures = HorseTextureManager::Instance) {
    const HorseTextureManager::Shirts chosen =
        type == RaceType::RACE_CHAMPIONSHIP   ? textures->GetChampionshipShirtsForCPUHorses()
        : type == RaceType::RACE_ONLINESTAKES ? textures->GetShirtsForFakeOnlineHorses()
                                              : textures->GetShirtsForCPUHorses();
    shirts.assign(chosen.begin(), chosen.end());
  }

  // Slots 0 to 4 take the computer horses and 5 the player's, so shuffling the gates gives each
  // horse a different one. With {4, 1, 6, 2, 5, 3} the player starts from gate 3.
  std::array<int, NUM_HORSES> gates{1, 2, 3, 4, 5, 6};
  Helpers::ShuffleArray(gates);

  // One roll serves the whole field, so at most one rival is premium: a roll of 2 picks slot 2,
  // and one of 5 or more matches no rival.
  const int premiumRoll = Random::Range(0, PREMIUM_ROLL_RANGE);
  const bool premiumAllowed = FTUEManager::IsFtueDone();

  const auto cpuHorses = GenerateCPUHorses(shirts);
  for (int i = 0; i < NUM_CPU_HORSES; ++i) {
    const auto& horse = cpuHorses[i];
    UpdateAttribsForCpuHorse(horse);
    horse->SetNumber(gates[i]);
    const Ref<HorseController>& controller = HorseControllers[i];
    if (!controller) continue;
    controller->SetupHorse(horse, gates[i], false, premiumAllowed && premiumRoll == i);
    if (controller->TextureHelper) {
      horse->SetHorsecolor(controller->TextureHelper->GetHorseTextureName());
    }
    _log.Info(fmt::format("{} {} Speed={} Acceleration={} fudge={}", horse->number(), horse->name(),
                          horse->attr1(), horse->attr2(), FTUEManager::CpuHorseMaxAttrib(mission)));
  }

  std::shared_ptr<Horse> userHorse =
      UserDataManager::Instance ? UserHorseManager::GetHorseByTier(CurrentRegion()) : nullptr;
  // Without user data or a horse for this region a default one runs, so the player's slot still
  // gets a horse.
  if (!userHorse) userHorse = std::make_shared<Horse>(1);
  userHorse->SetNumber(gates[USER_HORSE_INDEX]);
  if (const Ref<HorseController>& controller = HorseControllers[USER_HORSE_INDEX]) {
    controller->SetupHorse(userHorse, gates[USER_HORSE_INDEX], true, false);
  }
}

std::vector<std::shared_ptr<Horse>> HorseManager::GenerateCPUHorses(
    const std::vector<std::string>& textures) {
  std::vector<std::string> names;
  if (HorseTypeManager::Instance)
    names = HorseTypeManager::Instance->GetUniqueHorseNames(NUM_CPU_HORSES);
  std::vector<std::shared_ptr<Horse>> horses;
  // Makes exactly NUM_CPU_HORSES horses whatever the lists hold, which lets the caller index the
  // result directly. A missing or empty shirt or name leaves the constructor's value.
  for (int i = 0; i < NUM_CPU_HORSES; ++i) {
    auto horse = std::make_shared<Horse>(1);
    if (i < std::ssize(textures) && !textures[i].empty()) horse->SetJockeycolor(textures[i]);
    if (i < std::ssize(names) && !names[i].empty()) horse->SetName(names[i]);
    horses.push_back(std::move(horse));
  }
  return horses;
}

// Changes the given horse in place and returns the same pointer. Without user data or a player's
// horse for the region, the rival keeps the attributes it came with.
std::shared_ptr<Horse> HorseManager::UpdateAttribsForCpuHorse(std::shared_ptr<Horse> horse) {
  if (!UserDataManager::Instance || !horse) return horse;
  const int region = CurrentRegion();
  const std::shared_ptr<Horse> user = UserHorseManager::GetHorseByTier(region);
  if (!user) {
    _log.Error(fmt::format("Oh No, no user horse in region {}", region));
    return horse;
  }
  const Mission* mission = ActiveMission();
  // Tested before the race type, so a full-length stakes race also gives the rivals the player's
  // exact attributes.
  if (mission && mission->length == RaceType::RaceLength::FULL) {
    horse->SetAttr1(user->attr1());
    horse->SetAttr2(user->attr2());
    horse->SetAttr3(user->attr3());
    horse->SetAttr4(user->attr4());
    horse->SetAttr5(user->attr5());
    return horse;
  }
  if (mission && mission->type == RaceType::RACE_ONLINESTAKES) {
    const WDRuntimeVars vars = RuntimeVars();
    horse->SetAttr1(
        GenerateAttributeForOnlineHorse(user->attr1(), vars.stakesCpuBaseAttr1 / 100, "attr1"));
    horse->SetAttr2(
        GenerateAttributeForOnlineHorse(user->attr2(), vars.stakesCpuBaseAttr2 / 100, "attr2"));
    horse->SetAttr3(
        GenerateAttributeForOnlineHorse(user->attr3(), vars.stakesCpuBaseAttr3 / 100, "attr3"));
    horse->SetAttr4(
        GenerateAttributeForOnlineHorse(user->attr4(), vars.stakesCpuBaseAttr4 / 100, "attr4"));
    horse->SetAttr5(user->attr5());
    return horse;
  }
  const bool isStandard = user->breed() == "standard";
  const float maxFudge = FTUEManager::CpuHorseMaxAttrib(mission);
  const float r1 = mission ? mission->req_attr1 : 0;
  const float r2 = mission ? mission->req_attr2 : 0;
  horse->SetAttr1(
      GenerateRequiredAttribute(r1, user->attr1(), isStandard, SPEED_LOW_FUDGE, maxFudge));
  horse->SetAttr2(
      GenerateRequiredAttribute(r2, user->attr2(), isStandard, ACCELERATION_LOW_FUDGE, maxFudge));
  horse->SetAttr3(
      Random::Range(user->attr3() + STAMINA_FINISH_LOW, user->attr3() + STAMINA_FINISH_HIGH));
  horse->SetAttr4(
      Random::Range(user->attr4() + STAMINA_FINISH_LOW, user->attr4() + STAMINA_FINISH_HIGH));
  horse->SetAttr5(Random::Range(user->attr5() - FORM_SPREAD, user->attr5() + FORM_SPREAD));
  return horse;
}

// The rule depends on whether the player's horse meets the requirement. At 80 against 100 it falls
// short, and the rival gets 80 plus -4 to 32, so 76 to 112; how far short it falls makes no
// difference.
float HorseManager::GenerateRequiredAttribute(float requirement, float userValue,
                                              bool isStandardBreed, float lowFudge,
                                              float maxFudge) {
  if (requirement > userValue) {
    return userValue +
           Random::Range(BELOW_REQUIREMENT_LOW * userValue, BELOW_REQUIREMENT_HIGH * userValue);
  }
  float base = userValue;
  if (!isStandardBreed) {
    // For a requirement of 60 and a horse of 100 the base lies between 70 and 100, so a
    // non-standard horse far above the requirement can meet weaker rivals than a standard one
    // would.
    base = requirement + Random::Range(HYBRID_BASE_MIN_SHARE, 1.0f) * (userValue - requirement);
    _log.Debug(fmt::format("mission is {:.3f}, horse is {:.3f}, new formula is {:.3f}", requirement,
                           userValue, base));
  }
  // The bounds are absolute points, not shares: a base of 100 with a low fudge of -20 and a high
  // one of 10 gives 80 to 110.
  return base + Random::Range(lowFudge, maxFudge);
}

float HorseManager::GenerateAttributeForOnlineHorse(float userHorseAttribVal, float baseAttrPct,
                                                    std::string_view attrName) {
  const float b = userHorseAttribVal * baseAttrPct;
  const float mult = RuntimeVars().stakesBaseDifficultyMult;
  const int winStreak = UserDataManager::Instance && UserDataManager::Instance->userData
                            ? UserDataManager::Instance->userData->winStreak()
                            : 0;
  // The win streak shifts the random range, whose width stays 2 * b. With a value of 100, a share
  // of 0.1 and a multiplier of 5, b is 10. A streak of 0 gives no push and a result of 90 to 110;
  // a streak of 5 pushes by 20, which gives 110 to 130.
  const float push =
      WDUtils::MapRange(static_cast<float>(winStreak), -mult, mult, -2 * b, 2 * b, true);
  const float fudge = Random::Range(push - b, push + b);
  const float result = userHorseAttribVal + fudge;
  _log.Info(fmt::format("Checking {0} ({1}) pushAmount={2} randFudge={3} retValue={4}", attrName,
                        userHorseAttribVal, push, fudge, result));
  return result;
}

// Empty slots are skipped here and in the six commands that follow, so a gap in the array does not
// stop the rest.
void HorseManager::StartHorsesWalkingToGate() {
  for (const auto& controller : HorseControllers) {
    if (controller) controller->WalkToGate();
  }
}

void HorseManager::StickHorsesInGate() {
  for (const auto& controller : HorseControllers) {
    if (controller) controller->SnapIntoGate(false);
  }
}

void HorseManager::SetAllHorsesRunning() {
  for (const auto& controller : HorseControllers) {
    if (controller) controller->HorseRun();
  }
}

void HorseManager::SetAllHorsesDone() {
  for (const auto& controller : HorseControllers) {
    if (controller) controller->HorseDone();
  }
}

void HorseManager::PauseAllHorsePhysics() {
  for (const auto& controller : HorseControllers) {
    if (controller) controller->PausePhysics();
  }
}

void HorseManager::ResumeAllHorsePhysics() {
  for (const auto& controller : HorseControllers) {
    if (controller) controller->ResumePhysics();
  }
}

void HorseManager::SetAllHorsesIdle() {
  for (const auto& controller : HorseControllers) {
    if (controller) controller->HorseIdle();
  }
}

// Without a winner nothing changes, earlier results included. The winner is fixed at place 1 and
// distance 0 whatever its lane reports; the rest are gathered through the lanes, since a lane
// knows the distance its horse has left.
void HorseManager::FinalizeRaceResults(const std::shared_ptr<Horse>& winner) {
  if (!winner) return;
  winner->finishPos = 1;
  winner->finishDist = 0;
  winner->finishTime = RaceClock();
  _winningHorse = winner;

  std::vector<std::shared_ptr<Horse>> others;
  if (LaneManager::Instance) {
    for (const Ref<LaneData>& lane : LaneManager::Instance->LaneDataList) {
      if (!lane || !lane->CurHorseInLane) continue;
      const Ref<HorseController> controller = lane->CurHorseInLane->GetInParents<HorseController>();
      if (!controller || !controller->GetHorse() || controller->GetHorse() == winner) continue;
      const auto& horse = controller->GetHorse();
      // A horse counts once, even if a lane's list were to name it twice.
      if (std::ranges::find(others, horse) != others.end()) continue;
      horse->finishDist = lane->GetDistanceToFinishFromCurHorse();
      others.push_back(horse);
    }
  }
  // Equal distances keep the order of the lanes.
  std::ranges::stable_sort(others, {}, [](const auto& horse) { return horse->finishDist; });
  // Places run on without sharing: two horses both 300 away get 2 and 3 but the same finish time.
  int place = 2;
  for (const auto& horse : others) {
    horse->finishPos = place++;
    horse->finishTime = CalculateFinishTimeFromDistance(horse->finishDist);
  }
}

// Turns the distance left into extra time after the winner, reaching MAX_TRAIL_SECONDS at the
// trail distance. For a tier 1 winner that distance is 700, so 350 adds 12.5 seconds; at tier 10
// it is 1400 and the same 350 adds 6.25.
float HorseManager::CalculateFinishTimeFromDistance(float distance) const {
  if (!_winningHorse) return 0;
  const float winnerTime = _winningHorse->finishTime;
  const float trail =
      WDUtils::MapRange(static_cast<float>(_winningHorse->tier()), MIN_TIER, MAX_TIER,
                        TIER1_TRAIL_DISTANCE, TOP_TIER_TRAIL_DISTANCE, true);
  return WDUtils::MapRange(distance, 0, trail, winnerTime, winnerTime + MAX_TRAIL_SECONDS, true);
}

// The fallback, slot 0, may be a computer horse or empty, so callers must test the result.
Ref<HorseController> HorseManager::GetUserHorseController() const {
  for (const auto& controller : HorseControllers) {
    if (controller && controller->IS_USER_HORSE) return controller;
  }
  return HorseControllers[0];
}

void HorseManager::HideCPUHorses() {
  for (const auto& controller : HorseControllers) {
    if (!controller || controller->IS_USER_HORSE || !controller->HorseTransform) continue;
    controller->HorseTransform->SetActive(false);
  }
}

// Gives 0 without a HUD, and then the other horses' times count up from 0 as well.
float HorseManager::RaceClock() const {
  return GameplayHudScript::Instance ? GameplayHudScript::Instance->GetElapsedTime() : 0;
}
