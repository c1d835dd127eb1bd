/*
 * Builds the catalogue of horse types from the static tables, then makes fresh horses from it,
 * breeds foals and puts names together from two word lists. Initialize loads the words first and
 * the types second, into the shared instance. Callers get new Horse objects, so changing one
 * leaves the catalogue as it was.
 */
#include "game/data/static/HorseTypeManager.h"

#include "game/data/Helpers.h"
#include "game/data/static/GameData.h"
#include "game/data/static/RandomPick.h"
#include "game/foundation/core/Logger.h"

namespace {

// Positions in a row: the attributes take 2 to 5, so the cost is 6, its currency 7 and the form
// limit 8, the last of the nine fields that FieldCount demands.
enum Column { Tier, Kind, FirstAttribute, Cost = FirstAttribute + 4, CostCurrency, MaxForm };

// A foal of tier 3 becomes an adult after 3 * 24 = 72 hours.
constexpr double FoalHoursPerTier = 24;

}  // namespace

void HorseTypeManager::Initialize() {
  if (Instance) return;
  // The table's horses ask the instance for their names, so it must be there before them.
  Instance = std::make_shared<HorseTypeManager>();
  // The words must be in place before PopulateHorseTypes constructs its first horse.
  Instance->_firstWords = TextTable::ValuesOf("first", GameData::GetHorseNameData());
  Instance->_secondWords = TextTable::ValuesOf("second", GameData::GetHorseNameData());
  Instance->PopulateHorseTypes();
}

void HorseTypeManager::PopulateHorseTypes() {
  for (const auto& fields :
       TextTable::Rows("HORSE_DATA", GameData::GetHorseTierData(), FieldCount)) {
    AddHorse(fields);
  }
}

void HorseTypeManager::AddHorse(const TextTable::Row& fields) {
  Horse::Attributes attributes;
  for (size_t i = 0; i < attributes.size(); ++i) {
    attributes[i] = static_cast<float>(Helpers::IntFromString(fields[FirstAttribute + i]));
  }
  Horse type(1);
  type.SetAttributes(attributes);
  type.SetMinAttributes(attributes);
  type.cost = Helpers::IntFromString(fields[Cost]);
  type.costcurrency = fields[CostCurrency];
  type.SetMaxForm(Helpers::IntFromString(fields[MaxForm]));

  const std::string key = fields[Tier] + fields[Kind];
  // Tier and kind are joined without a separator: "3" and "Premium" give "3Premium". emplace keeps
  // the first row of a key, and a later one is logged and dropped.
  if (!horseTable.emplace(key, std::move(type)).second) {
    Logger::Error("HORSE_DATA has a second line for " + key);
  }
}

std::shared_ptr<Horse> HorseTypeManager::GetHorseFromKey(const std::string& key) const {
  auto horse = std::make_shared<Horse>(1);
  const auto found = horseTable.find(key);
  // An unknown key still yields a plain tier 1 horse, never null, so the log is the only sign of
  // it.
  if (found == horseTable.end()) {
    Logger::Error("ACK! Failed to get horse key " + key);
    return horse;
  }
  const Horse& type = found->second;
  horse->SetAttributes(type.attributes());
  horse->SetMaxForm(type.maxForm());
  horse->cost = type.cost;
  horse->costcurrency = type.costcurrency;
  return horse;
}

std::shared_ptr<Horse> HorseTypeManager::GetNewBredHorse(const Horse& horseOne,
                                                         const Horse& userHorse) const {
  auto foal = std::make_shared<Horse>(1);
  foal->SetBreed(horseOne.breed());
  foal->SetHorsecolor(horseOne.horsecolor());
  foal->SetMane(horseOne.mane());
  foal->SetTail(horseOne.tail());
  foal->SetAttributes(horseOne.attributes());
  foal->SetMinAttributes(horseOne.minAttributes());
  foal->SetMaxForm(horseOne.maxForm());
  foal->SetTier(horseOne.tier());

  foal->SetJockeycolor(userHorse.jockeycolor());
  foal->SetJockeyname(userHorse.jockeyname());
  foal->SetJockeyskin(userHorse.jockeyskin());

  const auto now = Wendrel::Utils::DateTime::Now();
  foal->SetLifeStage(Horse::LifeStage::FOAL);
  foal->SetBornDate(now);
  // Reads the tier copied from horseOne above, so SetTier has to come first.
  foal->SetAdultDate(now.AddHours(foal->tier() * FoalHoursPerTier));
  foal->ComputeMaxAttributeValues();
  return foal;
}

std::vector<std::string> HorseTypeManager::GetUniqueHorseNames(int numUnique) const {
  std::vector<std::string> names, firstWords, secondWords;
  for (int i = 0; i < numUnique; ++i) {
    // A pool is refilled only once it is used up. With three distinct first words, the fourth name
    // starts again from all three, while the second words run on independently.
    if (firstWords.empty()) firstWords = _firstWords;
    if (secondWords.empty()) secondWords = _secondWords;
    const std::string first = TakeAtRandom(firstWords);
    names.push_back(first + " " + TakeAtRandom(secondWords));
  }
  return names;
}
