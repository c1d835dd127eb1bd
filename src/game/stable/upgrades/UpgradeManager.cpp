/*
 * Builds the catalogue from a text table, by tier, category and level, and lays the downloaded
 * cost overrides over it. BeginUpgrade enters a delivery with its completion date,
 * MarkUpgradeFinished takes it off, and Fit adds the boosts and moves the horse on to its next
 * level. What comes next is looked up from the horse's level each time, not stored here. The
 * static functions work on Instance, so Initialize must have run before them.
 */
#include "game/stable/upgrades/UpgradeManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/Helpers.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/MainRecord.h"
#include "game/data/save/PersistentData.h"
#include "game/data/save/RecordUtils.h"
#include "game/data/static/TextTable.h"
#include "game/foundation/config/WDDynamicData.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/device/AchievementManager.h"
#include "game/stable/upgrades/UpgradeOverrides.h"

using Stallory::Storage::PersistentData;
using Wendrel::Utils::DateTime;

namespace {

// The values are positions within a row, so their order must match the table's columns.
// ColumnCount stays last, as it is the width that the rows are read with.
enum Column : size_t {
  Tier,
  Category,
  Level,
  Name,
  Cash,
  Premium,
  Tokens,
  Minutes,
  Speed,
  Acceleration,
  Stamina,
  Finish,
  ColumnCount,
};

// Categories are keyed by text, and the numbered ones run from "1" to "7".
constexpr int CategoryCount = 7;

Upgrade UpgradeOf(const TextTable::Row& row) {
  return {.name = row[Name],
          .tier = Helpers::IntFromString(row[Tier]),
          .category = row[Category],
          .level = Helpers::IntFromString(row[Level]),
          .boost_attr1 = Helpers::FloatFromString(row[Speed]),
          .boost_attr2 = Helpers::FloatFromString(row[Acceleration]),
          .boost_attr3 = Helpers::FloatFromString(row[Stamina]),
          .boost_attr4 = Helpers::FloatFromString(row[Finish]),
          .cost_cash = Helpers::IntFromString(row[Cash]),
          .cost_premium = Helpers::IntFromString(row[Premium]),
          .cost_seasonal = Helpers::IntFromString(row[Tokens]),
          .import_time = Helpers::IntFromString(row[Minutes])};
}

// An unknown attribute counts as 0, which BestUpgradeFor does not accept as a gain, so the search
// then ends with null.
float BoostOf(const Upgrade& upgrade, std::string_view attribute) {
  if (attribute == Helpers::ATTR1) return upgrade.boost_attr1;
  if (attribute == Helpers::ATTR2) return upgrade.boost_attr2;
  if (attribute == Helpers::ATTR3) return upgrade.boost_attr3;
  if (attribute == Helpers::ATTR4) return upgrade.boost_attr4;
  return 0;
}

auto FindCategory(auto& tierUpgrades, std::string_view category) {
  return std::find_if(tierUpgrades.begin(), tierUpgrades.end(),
                      [&](const auto& entry) { return entry.first == category; });
}

}  // namespace

void UpgradeManager::Initialize(std::string_view configData) {
  // Only the first call builds the catalogue. Later ones ignore their data, which keeps the
  // pointers already handed out valid.
  if (!Instance) Instance = std::make_shared<UpgradeManager>(configData);
}

UpgradeManager::UpgradeManager(std::string_view configData) {
  for (const TextTable::Row& row : TextTable::Rows("UPGRADE_DATA", configData, ColumnCount)) {
    Add(UpgradeOf(row));
  }
  // Works on this object and not on Instance, which is still null while the constructor runs.
  const auto applyCosts = [this](const JsonView& data) {
    UpgradeOverrides::ApplyCosts(*this, data);
  };
  // Must follow the rows, since an override for an upgrade not yet entered only logs a warning. A
  // later download changes the costs it names and leaves the others as they stand.
  applyCosts(WDDynamicData::GetDynamicData());
  WDDynamicData::OnDataDownloaded.Subscribe(this, applyCosts);
}

void UpgradeManager::Add(const Upgrade& upgrade) {
  TierUpgrades& categories = tierUpgradesLookup[upgrade.tier];
  auto found = FindCategory(categories, upgrade.category);
  // A new category goes to the end, which keeps the table's order. The insertion may move the
  // vector's contents, so the iterator it returns replaces the old one.
  if (found == categories.end()) found = categories.insert(found, {upgrade.category, {}});
  // If the table repeats a tier, category and level, the last row wins.
  found->second[upgrade.level] = upgrade;
}

std::vector<std::string> UpgradeManager::GetUpgradesList(int tier) const {
  std::vector<std::string> categories;
  for (const auto& [category, levels] : GetTierUpgrades(tier)) categories.push_back(category);
  return categories;
}

const UpgradeManager::TierUpgrades& UpgradeManager::GetTierUpgrades(int tier) const {
  // Returned by reference, so the empty answer has to outlive the call.
  static const TierUpgrades none;
  const auto found = tierUpgradesLookup.find(tier);
  return found == tierUpgradesLookup.end() ? none : found->second;
}

const Upgrade* UpgradeManager::GetUpgrade(int tier, std::string_view category, int level) const {
  const TierUpgrades& categories = GetTierUpgrades(tier);
  const auto levels = FindCategory(categories, category);
  if (levels == categories.end()) return nullptr;
  const auto found = levels->second.find(level);
  // Points into the catalogue itself, so later overrides show through pointers that callers
  // already hold.
  return found == levels->second.end() ? nullptr : &found->second;
}

const Upgrade* UpgradeManager::GetNextUpgrade(int tier, std::string_view category) const {
  const auto horse = UserHorseManager::GetHorseByTier(tier);
  return horse ? GetUpgrade(tier, category, horse->GetNextUpgradeLevel(category)) : nullptr;
}

// Nothing here remembers what has been fitted: a second call adds the boosts again.
// TimedUpgradeManager takes the delivery off the list first, so that it is fitted once.
void UpgradeManager::Fit(const Upgrade& upgrade) const {
  const auto horse = UserHorseManager::GetHorseByTier(upgrade.tier);
  if (!horse) return;
  horse->SetAttr1(horse->attr1() + upgrade.boost_attr1);
  horse->SetAttr2(horse->attr2() + upgrade.boost_attr2);
  horse->SetAttr3(horse->attr3() + upgrade.boost_attr3);
  horse->SetAttr4(horse->attr4() + upgrade.boost_attr4);
  AdvanceUpgradeLevel(upgrade.tier, upgrade.category);
}

void UpgradeManager::AdvanceUpgradeLevel(int tier, std::string_view category) const {
  const auto horse = UserHorseManager::GetHorseByTier(tier);
  if (!horse) return;
  // Fitting level 10 moves the next level to 11, and there it stays, because 11 is past the
  // maximum.
  if (const int level = horse->GetNextUpgradeLevel(category); level <= MAX_UPGRADE_LEVEL) {
    horse->SetNextUpgradeLevel(category, level + 1);
    PersistentData::SetDirty(false);
  }
  CheckForMaxOutAchievement(*horse);
}

void UpgradeManager::CheckForMaxOutAchievement(const Horse& horse) const {
  for (const std::string& category : GetUpgradesList(horse.tier())) {
    if (horse.GetNextUpgradeLevel(category) < MAX_UPGRADE_LEVEL) return;
  }
  AchievementManager::Instance->SetAchievementComplete(AchievementManager::ACH_MAX_UPGRADE);
}

// The number becomes the text key, so category 3 is looked up as "3". Casting const away is sound
// because the entry belongs to this object, which is not const here.
Upgrade* UpgradeManager::FindToChange(std::string_view what, int tier, int category, int level) {
  const Upgrade* upgrade = GetUpgrade(tier, std::to_string(category), level);
  if (!upgrade) {
    Logger::Warning(fmt::format("Trying to change {} of upgrade {}_{}_{} and failed", what, tier,
                                category, level));
  }
  return const_cast<Upgrade*>(upgrade);
}

void UpgradeManager::ChangeCostOfUpgrade(int tier, int category, int level,
                                         std::string_view currency, int newCost) {
  Upgrade* upgrade = FindToChange("cost", tier, category, level);
  if (upgrade && currency == "cash") upgrade->cost_cash = newCost;
  if (upgrade && currency == "premium") upgrade->cost_premium = newCost;
}

// Alters the catalogue only. A delivery under way has its date fixed already and does not move.
void UpgradeManager::ChangeTimeOnTimedUpgrade(int tier, int category, int level,
                                              int newTimeInMinutes) {
  if (Upgrade* upgrade = FindToChange("time", tier, category, level)) {
    upgrade->import_time = newTimeInMinutes;
  }
}

// Compares just the next upgrade of each category, by its price in cash. The comparison is strict,
// so for boosts of 4, 6 and 6 the first 6 is kept, and an upgrade that adds nothing to the
// attribute is not chosen.
const Upgrade* UpgradeManager::BestUpgradeFor(std::string_view attribute, int64_t budget) const {
  const int tier = RegionDataManager::Instance->CUR_REGION;
  const bool isChampionshipOpen = RegionDataManager::Instance->IsChampionshipUnlockedInRegion();
  const Upgrade* best = nullptr;
  for (const std::string& category : GetUpgradesList(tier)) {
    const Upgrade* next = GetNextUpgrade(tier, category);
    if (!next || next->cost_cash > budget) continue;
    // Level 5 passes regardless; level 6 and up are left out until the region's championship is
    // open.
    if (next->level >= FirstChampionshipLevel && !isChampionshipOpen) continue;
    if (BoostOf(*next, attribute) > (best ? BoostOf(*best, attribute) : 0)) best = next;
  }
  return best;
}

const Upgrade* UpgradeManager::GetAnyAvailableUpgradeForAttribute(
    std::string_view attribute) const {
  return BestUpgradeFor(attribute, INT64_MAX);
}

const Upgrade* UpgradeManager::GetBestAffordableUpgradeForAttribute(
    std::string_view attribute) const {
  return BestUpgradeFor(attribute, UserDataManager::Instance->userData->cash());
}

bool UpgradeManager::AreUpgradesAtTierAtLeastThisLevel(int level) const {
  for (int category = 1; category <= CategoryCount; ++category) {
    const Upgrade* next =
        GetNextUpgrade(RegionDataManager::Instance->CUR_REGION, std::to_string(category));
    // Asked for level 3, a category whose next upgrade is 3 fails and one whose next is 4 passes.
    // A category with nothing left to buy does not hold the answer back.
    if (next && next->level <= level) return false;
  }
  return true;
}

// Gives a copy, so the answer stays valid when the list changes afterwards.
std::optional<UpgradeManager::InProgressUpgrade> UpgradeManager::FindInProgressUpgrade(
    int tier, std::string_view category) {
  for (const InProgressUpgrade& entry : Instance->_inProgressUpgrades) {
    if (entry.tier == tier && entry.category == category) return entry;
  }
  return std::nullopt;
}

bool UpgradeManager::IsUpgradeInProgress(int tier, std::string_view category) {
  return FindInProgressUpgrade(tier, category).has_value();
}

bool UpgradeManager::IsUpgradeComplete(int tier, std::string_view category) {
  const auto entry = FindInProgressUpgrade(tier, category);
  // An entry that is not listed is not complete either, and one whose date is exactly now has to
  // wait for the next check.
  return entry && entry->completionDate < DateTime::Now();
}

std::optional<DateTime> UpgradeManager::GetCompletionTime(int tier, std::string_view category) {
  if (const auto entry = FindInProgressUpgrade(tier, category)) return entry->completionDate;
  Logger::Error(
      "Tried to get completion time for an in progress upgrade that didn't actually exist!");
  return std::nullopt;
}

// Tells whether there was anything to remove. BeginUpgrade and ReadRecord call it before adding,
// which keeps the list to one entry for each tier and category.
bool UpgradeManager::RemoveInProgress(int tier, std::string_view category) {
  return std::erase_if(_inProgressUpgrades, [&](const InProgressUpgrade& entry) {
           return entry.tier == tier && entry.category == category;
         }) > 0;
}

// Fixes the date when the order is placed: 30 minutes ordered at 12:00 completes at 12:30. A
// second order for the same tier and category replaces the first and starts its time afresh.
// Neither the price nor the horse is touched here.
void UpgradeManager::BeginUpgrade(const Upgrade& upgrade) {
  const DateTime completionDate = DateTime::Now().AddMinutes(upgrade.import_time);
  if (Instance->RemoveInProgress(upgrade.tier, upgrade.category)) {
    Logger::Error(fmt::format("Overwriting upgrade that is already in progress! {} {}",
                              upgrade.tier, upgrade.category));
  }
  Instance->_inProgressUpgrades.push_back({upgrade.tier, upgrade.category, completionDate});
  Logger::Info(fmt::format("Upgrade [{}, {}] will complete on {}", upgrade.tier, upgrade.category,
                           completionDate.ToString()));
  PersistentData::SetDirty(false);
}

void UpgradeManager::MarkUpgradeFinished(int tier, std::string_view category) {
  if (Instance->RemoveInProgress(tier, category)) {
    PersistentData::SetDirty(false);
  } else {
    Logger::Error("Tried to finish an in progress upgrade that didn't actually exist!");
  }
}

void UpgradeManager::WriteRecord(MainRecord& mainRecord) {
  // Created even when nothing is under way, so that reading it back empties the list; a record
  // that is absent would leave the list as it was.
  auto& saved = mainRecord.upgradeManager.emplace().inProgressUpgrades2.emplace();
  for (const InProgressUpgrade& entry : _inProgressUpgrades) {
    saved.push_back({entry.tier, entry.category, RecordUtils::Serialize(entry.completionDate)});
  }
}

void UpgradeManager::ReadRecord(const MainRecord& mainRecord) {
  const auto& record = mainRecord.upgradeManager;
  if (!record) return;
  _inProgressUpgrades.clear();
  const auto enter = [this](int tier, const std::string& category, const UpgradeRecord& saved) {
    // When a save lists the same tier and category twice, the later entry wins. One without a date
    // gets the present moment and so falls due almost at once.
    RemoveInProgress(tier, category);
    _inProgressUpgrades.push_back(
        {tier, category, RecordUtils::GetValueOrDefault(saved.completionDate, DateTime::Now())});
  };
  // The form keyed by category gives no tier to go by, so its entries go to the active horse's
  // tier. It takes precedence when both forms are present.
  const int activeTier = UserHorseManager::GetActiveHorseTier();
  if (record->inProgressUpgrades) {
    for (const auto& [category, saved] : *record->inProgressUpgrades) {
      enter(activeTier, category, saved);
    }
  } else if (record->inProgressUpgrades2) {
    for (const UpgradeRecord& saved : *record->inProgressUpgrades2) {
      enter(RecordUtils::GetValueOrDefault(saved.tier, activeTier), saved.category.value_or(""),
            saved);
    }
  }
  // Raised once the list is complete, because TimedUpgradeManager starts its watches from it.
  OnRecordRead.Raise();
}
