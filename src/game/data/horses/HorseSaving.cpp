// How a Horse is written to its record, read back and repaired.
#include <algorithm>

#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/Horse.h"
#include "game/data/save/HorseRecord.h"
#include "game/data/save/RecordUtils.h"
#include "game/foundation/core/Logger.h"

namespace {

// In the order of the enumerators, because both functions below convert by position. These strings
// are stored in saves, so renaming one would make older records load as ADULT.
constexpr std::array<std::string_view, 3> LifeStageNames{"UNBORN", "FOAL", "ADULT"};

// FOAL has the value 1 and gives the entry at index 1. A value outside the enum makes at() throw
// instead of reading past the table.
std::string NameOf(Horse::LifeStage stage) {
  return std::string(LifeStageNames.at(static_cast<size_t>(stage)));
}

// The reverse of NameOf: the distance of the match from the start is the enumerator's value, so
// "UNBORN" gives 0.
Horse::LifeStage LifeStageNamed(std::string_view name) {
  const auto found = std::ranges::find(LifeStageNames, name);
  return found == LifeStageNames.end()
             ? Horse::LifeStage::ADULT
             : static_cast<Horse::LifeStage>(found - LifeStageNames.begin());
}

}  // namespace

// The one list of plain fields for both directions, so a member added here is written and read
// alike. Members that need conversion or special defaults are left to the two callers.
template <class Self, class Record, class Visitor>
void Horse::ForEachSaved(Self& horse, Record& record, Visitor visit) {
  visit(horse._name, record.name);
  visit(horse._jockeyname, record.jockeyname);
  visit(horse._attributes[0], record.attr1);
  visit(horse._attributes[1], record.attr2);
  visit(horse._attributes[2], record.attr3);
  visit(horse._attributes[3], record.attr4);
  visit(horse._attr5, record.attr5);
  visit(horse._minAttributes[0], record.minAttr1);
  visit(horse._minAttributes[1], record.minAttr2);
  visit(horse._minAttributes[2], record.minAttr3);
  visit(horse._minAttributes[3], record.minAttr4);
  visit(horse._number, record.number);
  visit(horse._jockeycolor, record.jockeycolor);
  visit(horse._horsecolor, record.horsecolor);
  visit(horse._jockeyskin, record.jockeyskin);
  visit(horse._mane, record.mane);
  visit(horse._tail, record.tail);
  visit(horse._breed, record.breed);
  visit(horse._maxForm, record.maxForm);
  visit(horse._tier, record.tier);
  visit(horse._completedSecretTrainingOne, record.completedSecretTrainingOne);
  visit(horse._completedSecretTrainingTwo, record.completedSecretTrainingTwo);
  visit(horse._hybridtextureone, record.hybridtextureone);
  visit(horse._hybridtexturetwo, record.hybridtexturetwo);
  visit(horse._hybridcolormodstring, record.hybridcolormodstring);
  visit(horse._hybridblendamount, record.hybridblendamount);
}

// Copies the plain fields, then converts the rest by hand. The maximums are left out because
// loading computes them again.
HorseRecord Horse::GenerateRecord() const {
  HorseRecord record;
  ForEachSaved(*this, record, [](const auto& value, auto& field) { field = value; });
  record.lifeStage = NameOf(_lifeStage);
  record.bornDate = RecordUtils::Serialize(_bornDate);
  record.adultDate = RecordUtils::Serialize(_adultDate);
  record.totalTrainingSessions = _totalTrainingSessions;
  record.upgradeLevelIndexes = _upgradeLevelIndexes;
  record.stats = _stats.GenerateRecord();
  return record;
}

// The order matters: the tier and the life stage must be in place before the upgrade levels and
// the maximums, which depend on them.
Horse& Horse::InitializeFromRecord(const HorseRecord& record) {
  ForEachSaved(*this, record, [](auto& value, const auto& field) {
    value = RecordUtils::GetValueOrDefault(field, value);
  });
  // A missing stage falls back to the name of the current one and so changes nothing, while a name
  // that is present but unknown gives ADULT.
  _lifeStage = LifeStageNamed(RecordUtils::GetValueOrDefault(record.lifeStage, NameOf(_lifeStage)));
  _bornDate = RecordUtils::GetValueOrDefault(record.bornDate, _bornDate);
  _adultDate = RecordUtils::GetValueOrDefault(record.adultDate, _adultDate);
  _totalTrainingSessions = record.totalTrainingSessions;
  // A record without levels passes an empty map, which puts each category of the tier at its first
  // level.
  SetUpgradeLevels(record.upgradeLevelIndexes.value_or(UpgradeLevels()));
  _stats.InitializeFromRecord(record.stats.value_or(HorseStatsRecord()));
  ComputeMaxAttributeValues();
  return *this;
}

// For a mismatched key up to MAX_REGIONS, the tier follows the key and both attributes and
// minimums are overwritten, so training gains are lost: key 3 gives 300 everywhere. A larger key
// leaves them as they are, but the maximums are still computed again.
void Horse::MakeConsistentWithTier(int tier) {
  if (tier == _tier) return;
  Logger::Error("Detected incorrect tier!  Fixing...");
  Logger::Error("FIGURE OUT WHY THIS IS DOING THIS...");
  if (tier <= RegionDataManager::MAX_REGIONS) {
    _tier = tier;
    _attributes.fill(static_cast<float>(tier) * AttributePerTier);
    _minAttributes = _attributes;
  }
  ComputeMaxAttributeValues();
}

void Horse::EnsureUpgradeBasedMinimumAttributes() {
  if (_lifeStage != LifeStage::ADULT) return;
  const Attributes expected = MinimumsWithUpgrades(true);
  // Compares position by position and leaves before the error is logged if no attribute falls
  // short.
  if (std::ranges::equal(_attributes, expected, std::greater_equal())) return;
  Logger::Error("Detected missing upgrade attributes!  Fixing...");
  // Takes the larger value of each pair: 300 and 320 against expected 340 and 300 become 340 and
  // 320.
  std::ranges::transform(_attributes, expected, _attributes.begin(), std::ranges::max);
}
