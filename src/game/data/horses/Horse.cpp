/*
 * Works out a horse's generated names, attribute limits, value, upgrade levels and race
 * statistics. For each upgrade category it keeps the next level to buy; MinimumsWithUpgrades adds
 * boosts to the minimum attributes, and ComputeMaxAttributeValues stores the resulting limits.
 * UpgradeManager::Instance must exist before a horse is constructed.
 */
#include "game/data/horses/Horse.h"

#include <algorithm>

#include "game/data/Helpers.h"
#include "game/data/static/GameData.h"
#include "game/data/static/HorseTypeManager.h"
#include "game/data/static/RandomPick.h"
#include "game/foundation/core/WDUtils.h"
#include "game/stable/upgrades/UpgradeManager.h"

namespace {

constexpr int SkinToneCount = 6;
constexpr std::array<double, 4> ValuePerAttributePoint{75, 71, 73, 79};

// Adds in double, so that INT_MAX + 1 is no int overflow before SaturatedInt converts it.
int OneMore(int count) { return Helpers::SaturatedInt(count + 1.0); }

}  // namespace

Horse::Horse(int tier) : _tier(tier) {
  SetUpgradeLevels({});
  ComputeMaxAttributeValues();
}

std::string Horse::GenerateHorseName() {
  return HorseTypeManager::Instance->GetUniqueHorseNames(1).front();
}

std::string Horse::GenerateJockeyName() {
  return PickAtRandom(TextTable::Lines(GameData::GetJockeyNamesData()));
}

std::string Horse::GenerateSkinTone() {
  return "Skintone" + std::to_string(Random::Range(1, SkinToneCount + 1));
}

void Horse::SetIsManaged(bool value) {
  ManagedState::SetIsManaged(value);
  // The stats carry a managed flag of their own, which has to follow the horse's.
  _stats.SetIsManaged(value);
}

Color Horse::hybridColorMod() const { return WDUtils::StringToColor(_hybridcolormodstring); }

void Horse::SetHybridColorMod(Color value) {
  Set(_hybridcolormodstring, WDUtils::ColorToRGBAString(value));
}

Horse::Attributes Horse::MinimumsWithUpgrades(bool onlyBought) const {
  Attributes sums = _minAttributes;
  for (const auto& [category, levels] : UpgradeManager::Instance->GetTierUpgrades(_tier)) {
    for (const auto& [level, upgrade] : levels) {
      // With a next level of 3, only the levels below 3 count as bought.
      if (onlyBought && level >= GetNextUpgradeLevel(category)) continue;
      std::ranges::transform(sums, upgrade.Boosts(), sums.begin(), std::plus());
    }
  }
  return sums;
}

void Horse::ComputeMaxAttributeValues() {
  Attributes maximums = _minAttributes;
  if (_lifeStage == LifeStage::FOAL) {
    // A foal's limit is its minimum plus _maxForm: 40 and 10 give 50. At other stages it includes
    // the boosts of every upgrade of the tier, bought or not.
    for (float& maximum : maximums) maximum += static_cast<float>(_maxForm);
  } else {
    maximums = MinimumsWithUpgrades(false);
  }
  std::tie(maxAttr1, maxAttr2, maxAttr3, maxAttr4) = std::tuple_cat(maximums);
}

int Horse::GetHorseValue() const {
  double value = _stats.ValueOfEarnings();
  for (size_t i = 0; i < _attributes.size(); ++i) {
    // Four attributes of 10 add 10 * (75 + 71 + 73 + 79) = 2980 to the value of the earnings.
    value += ValuePerAttributePoint[i] * Helpers::SaturatedInt(_attributes[i]);
  }
  return Helpers::SaturatedInt(value);
}

void Horse::SetUpgradeLevels(const UpgradeLevels& known) {
  // Drops categories that this tier lacks; those missing from the argument start at FirstLevel.
  // The argument must not be this map itself, which is emptied here.
  _upgradeLevelIndexes.clear();
  for (const std::string& category : UpgradeManager::Instance->GetUpgradesList(_tier)) {
    _upgradeLevelIndexes[category] = known.contains(category) ? known.at(category) : FirstLevel;
  }
}

int Horse::GetNextUpgradeLevel(std::string_view category) const {
  const auto found = _upgradeLevelIndexes.find(std::string(category));
  return found == _upgradeLevelIndexes.end() ? FirstLevel : found->second;
}

int Horse::GetLastUpgradeLevel(std::string_view category) const {
  // With nothing bought in the category, this is one below FirstLevel.
  return Helpers::SaturatedInt(GetNextUpgradeLevel(category) - 1.0);
}

void Horse::SetNextUpgradeLevel(std::string_view category, int index) {
  // Adds the category if it is missing. HandleUpdate is left to SetUpgradeLevelIndex.
  _upgradeLevelIndexes[std::string(category)] = index;
}

void Horse::SetUpgradeLevelIndex(std::string_view upgrade, int index) {
  SetNextUpgradeLevel(upgrade, index);
  HandleUpdate(false);
}

void Horse::SetStats(const Stats& value) {
  _stats = value;
  // The assignment also brought in the other stats' managed flag, so the horse's is set again.
  _stats.SetIsManaged(isManaged());
  HandleUpdate(false);
}

void Horse::AddToWinningsStat(int64_t amount) {
  // Summing in double keeps a large amount from overflowing before the result is made an int.
  _stats.SetTotalEarnings(
      Helpers::SaturatedInt(static_cast<double>(amount) + _stats.totalEarnings()));
}

void Horse::UpdateBestSprintRaceTimeStat(float raceTime) {
  // An equal time writes nothing.
  if (raceTime < _stats.fastestSprint()) _stats.SetFastestSprint(raceTime);
}

void Horse::UpdateBestFullRaceTimeStat(float raceTime) {
  if (raceTime < _stats.fastestFull()) _stats.SetFastestFull(raceTime);
}

void Horse::UpdateFinishStat(int place) {
  if (place == 1) _stats.SetFirsts(OneMore(_stats.firsts()));
  if (place == 2) _stats.SetSeconds(OneMore(_stats.seconds()));
  if (place == 3) _stats.SetThirds(OneMore(_stats.thirds()));
  // Every finish counts as a start, also one outside the first three.
  _stats.SetStarts(OneMore(_stats.starts()));
}

void Horse::UpdateBigRacesWon(const RegionData& regionData) {
  _stats.CountBigRacesWon(&regionData);
  HandleUpdate(false);
}
