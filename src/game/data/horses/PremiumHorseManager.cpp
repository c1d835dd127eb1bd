/*
 * Reads the premium coats from the dynamic configuration, once at start and again on each
 * download, and builds a table of running weight sums for random draws. Queries that depend on
 * unlocking go through premiumHorseList, which first refreshes every coat's flag from the player's
 * data. A coat's weight serves twice: as its share in the weighted draw and, through
 * RarityClasses, as its rarity class.
 */
#include "game/data/horses/PremiumHorseManager.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Schema.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/static/RandomPick.h"
#include "game/foundation/config/ReadMembers.h"
#include "game/foundation/config/WDDynamicData.h"
#include "game/foundation/core/Logger.h"

PLAIN_COMPONENT(PremiumHorseManager);

namespace {

constexpr std::string_view ConfigKey = "premium_horses";
constexpr const char* FallbackCoat = "Horse_Zebra_White";
// Both the open upper end of the last class and the cap on the running sum of weights.
constexpr int MaxWeight = std::numeric_limits<int>::max();

struct RarityClass {
  PremiumHorseRarity rarity;
  // Inclusive: a weight of 2 is still EPIC, and 3 is VERY_RARE.
  int upToWeight;
  Color color;
};

// Must stay sorted by rising upToWeight, because the lookup is a binary search. The last entry
// reaches the largest int, so every weight finds a class.
constexpr RarityClass RarityClasses[] = {
    {PremiumHorseRarity::EPIC, 2, Color::FromBytes(157, 69, 181)},
    {PremiumHorseRarity::VERY_RARE, 10, Color::FromBytes(253, 89, 95)},
    {PremiumHorseRarity::RARE, 20, Color::FromBytes(255, 167, 74)},
    {PremiumHorseRarity::SPECIAL, 40, Color::FromBytes(255, 224, 110)},
    {PremiumHorseRarity::UNCOMMON, 80, Color::FromBytes(159, 227, 104)},
    {PremiumHorseRarity::COMMON, 250, Color::FromBytes(0, 88, 119)},
    {PremiumHorseRarity::VERY_COMMON, MaxWeight, Color::FromBytes(86, 181, 222)},
};

PremiumHorseManager::Coats ReadCoats(const JsonView& coatsById) {
  PremiumHorseManager::Coats coats;
  for (const auto& [id, json] : coatsById.Members()) {
    PremiumHorse& record = *coats.emplace_back(std::make_shared<PremiumHorse>());
    record.id = id;
    READ_MEMBERS(rarity, unlockCost, costCash, costPremium, description, tradeSku, pctOff);
  }
  return coats;
}

// Without player data this answers false, so coats that have an unlock cost count as locked until
// the data is there.
bool HasPlayerUnlocked(const std::string& id) {
  const auto& player = UserDataManager::Instance;
  return player && player->userData &&
         std::ranges::count(player->userData->unlockedHorseTextures(), id) > 0;
}

}  // namespace

void PremiumHorseManager::Awake() { Instance = this; }

void PremiumHorseManager::Start() {
  // Handles the data already at hand, since the subscription below covers later downloads only.
  OnDataDownloaded(WDDynamicData::GetDynamicData());
  WDDynamicData::OnDataDownloaded.Subscribe(this, &PremiumHorseManager::OnDataDownloaded);
}

// A configuration with the key missing or null leaves the present list and table in place.
void PremiumHorseManager::OnDataDownloaded(const JsonView& friendlyDictionary) {
  Logger::Info("OnDataDownloaded ...");
  if (!friendlyDictionary.Has(ConfigKey)) {
    Logger::Warning("No premium_horses found.");
    return;
  }
  Logger::Info("OnDataDownloaded ... found premium_horses");
  if (friendlyDictionary[ConfigKey].IsNull()) return;
  try {
    // The list is assigned only once ReadCoats has returned, so an exception while reading keeps
    // the previous coats.
    _premiumHorseList = ReadCoats(friendlyDictionary[ConfigKey]);
    BuildRarityTable();
  } catch (const std::exception& e) {
    Logger::Exception(e);
  }
}

// Each key is the sum of the weights so far: weights 5, 0 and 10 give keys 5 and 15 and a total of
// 15. The coat of weight 0 gets no entry, as it would otherwise take over its predecessor's key.
void PremiumHorseManager::BuildRarityTable() {
  auto& table = _premiumHorseTextureNamesByRarity.emplace();
  _maxRareTextureIndex = 0;
  for (const auto& coat : _premiumHorseList) {
    // Limits the weight to the room left below MaxWeight, so the sum cannot overflow. Once it is
    // full, the remaining coats get 0 and are skipped.
    const int weight = std::min(coat->rarity, MaxWeight - _maxRareTextureIndex);
    if (weight <= 0) continue;
    _maxRareTextureIndex += weight;
    table[_maxRareTextureIndex] = coat->id;
  }
}

// The coats are shared, so anyone holding a pointer from an earlier call sees the refreshed flag
// too.
const PremiumHorseManager::Coats& PremiumHorseManager::premiumHorseList() {
  for (const auto& coat : _premiumHorseList) {
    coat->isUnlocked = coat->unlockCost <= 0 || HasPlayerUnlocked(coat->id);
  }
  return _premiumHorseList;
}

std::shared_ptr<PremiumHorse> PremiumHorseManager::GetPremiumHorseFromId(std::string_view name) {
  for (const auto& coat : premiumHorseList()) {
    if (coat->id == name) return coat;
  }
  return nullptr;
}

std::vector<std::string> PremiumHorseManager::GetListOfUnlockedHorseTextureNames() {
  std::vector<std::string> names;
  for (const auto& coat : premiumHorseList()) {
    if (coat->isUnlocked) names.push_back(coat->id);
  }
  return names;
}

// Reads the member directly, since ids do not depend on unlocking, and can therefore be const.
std::vector<std::string> PremiumHorseManager::GetPremiumHorseTextureNames() const {
  std::vector<std::string> names;
  for (const auto& coat : _premiumHorseList) names.push_back(coat->id);
  return names;
}

// Finds the first class whose limit is not below the weight: 15 passes over 2 and 10 and stops at
// 20, RARE. Zero and negative weights land in EPIC.
PremiumHorseRarity PremiumHorseManager::GetRarityFromPremiumHorse(const PremiumHorse& ph) {
  return std::ranges::lower_bound(RarityClasses, ph.rarity, {}, &RarityClass::upToWeight)->rarity;
}

Color PremiumHorseManager::GetColorFromRarity(PremiumHorseRarity rarity) {
  const auto found = std::ranges::find(RarityClasses, rarity, &RarityClass::rarity);
  return found == std::end(RarityClasses) ? Colors::White : found->color;
}

std::shared_ptr<PremiumHorse> PremiumHorseManager::GetRandomHorseOfRarity(
    PremiumHorseRarity rarity, bool onlyGetLockedHorses) {
  // A copy of the list, so the erasing below removes pointers from the copy and leaves the
  // manager's own list whole.
  Coats candidates = premiumHorseList();
  std::erase_if(candidates, [&](const auto& coat) {
    return GetRarityFromPremiumHorse(*coat) != rarity || (onlyGetLockedHorses && coat->isUnlocked);
  });
  return PickAtRandom(candidates);
}

std::string PremiumHorseManager::GetRandomPremiumHorseTexture() const {
  const auto& table = _premiumHorseTextureNamesByRarity;
  if (!table) {
    Logger::Error("Oh no, no premium horse texture");
    return FallbackCoat;
  }
  // Picks the first key above the draw. With keys 5 and 15, draws 0 to 4 give the first coat and 5
  // to 14 the second, in proportion to their weights.
  const auto drawn = table->upper_bound(Random::Range(0, _maxRareTextureIndex));
  // An empty table, or a draw with no key above it, yields the fallback coat.
  return drawn == table->end() ? FallbackCoat : drawn->second;
}
