/*
 * Builds the starting set of horses by tier, answers which one is active or may be bred, and moves
 * the set into and out of the save. The static methods work on the shared Instance, and apart from
 * GetActiveHorse they use it unchecked, so Initialize must come first. Regions and tiers share
 * their numbers, which lets region rules decide about horses. Special tiers follow rules of their
 * own: they are exempt from clamping and keep an entry even when the save has none.
 */
#include "game/data/player/UserHorseManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/career/RegionDataManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/save/MainRecord.h"
#include "game/data/save/RecordUtils.h"
#include "game/data/static/HorseTypeManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/WDUtils.h"

namespace {

using LifeStage = Horse::LifeStage;

bool IsSpecial(int tier) { return WDUtils::Contains(RegionDataManager::SPECIAL_REGIONS, tier); }

// The type's key is the tier's number followed by a fixed word: tier 12 would look up
// "12Standard". The constructor comes here too, so HorseTypeManager must be ready before
// Initialize is called.
std::shared_ptr<Horse> UnbornHorseOfSpecialRegion(int tier) {
  auto horse = HorseTypeManager::Instance->GetHorseFromKey(std::to_string(tier) + "Standard");
  horse->SetLifeStage(LifeStage::UNBORN);
  horse->SetTier(tier);
  return horse;
}

bool HasHorse(int tier, LifeStage stage) {
  const auto horse = UserHorseManager::GetHorseByTier(tier);
  return horse && horse->lifeStage() == stage;
}

}  // namespace

void UserHorseManager::Initialize() {
  if (!Instance) Instance = std::make_shared<UserHorseManager>();
}

UserHorseManager::UserHorseManager() {
  for (int tier = 1; tier <= RegionDataManager::MAX_REGIONS; ++tier) {
    horsesByTier[tier] = std::make_shared<Horse>(tier);
    if (tier > 1) horsesByTier[tier]->SetLifeStage(LifeStage::UNBORN);
  }
  Horse& first = *horsesByTier[1];
  first.SetBornDate(Wendrel::Utils::DateTime::Now());
  // Both dates are the same moment, so the first horse has no time as a foal behind it.
  first.SetAdultDate(first.bornDate());
  for (const int tier : RegionDataManager::SPECIAL_REGIONS) {
    horsesByTier[tier] = UnbornHorseOfSpecialRegion(tier);
  }
}

std::shared_ptr<Horse> UserHorseManager::GetActiveHorse() {
  // Null before Initialize, and also when the active tier has no entry in the map.
  return Instance ? GetHorseByTier(Instance->_activeHorseTier) : nullptr;
}

std::shared_ptr<Horse> UserHorseManager::GetHorseByTier(int tier) {
  const auto found = Instance->horsesByTier.find(tier);
  return found == Instance->horsesByTier.end() ? nullptr : found->second;
}

std::shared_ptr<Horse> UserHorseManager::GetFoalIfExists() {
  // The map is ordered by tier, so if there were several foals, the one of the lowest tier is
  // returned.
  for (const auto& [tier, horse] : Instance->horsesByTier) {
    if (horse->lifeStage() == LifeStage::FOAL) return horse;
  }
  return nullptr;
}

int UserHorseManager::GetActiveHorseTier() { return Instance->_activeHorseTier; }

void UserHorseManager::SetActiveTier(int idx) {
  // Ordinary tiers are forced into 1 to MAX_REGIONS, so 0 becomes 1. Special tiers pass as they
  // are, even if they lie outside that range. Whether the tier has a horse is not checked.
  const int tier = IsSpecial(idx) ? idx : std::clamp(idx, 1, RegionDataManager::MAX_REGIONS);
  if (tier != idx) Logger::Error(fmt::format("Tried to set a horse's tier to {}, clamping!", idx));
  Instance->_activeHorseTier = tier;
}

void UserHorseManager::SetNextTierHorse(std::shared_ptr<Horse> newHorse, int nextTier) {
  if (nextTier < 0) nextTier = RegionDataManager::RegionAfter(GetActiveHorseTier());
  newHorse->SetIsManaged(true);
  // Puts a new object in the tier's place, so whoever held the former horse goes on holding that
  // one. Reading a save, by contrast, changes the horse in place.
  Instance->horsesByTier[nextTier] = std::move(newHorse);
}

void UserHorseManager::SwitchActiveHorseSkin(const std::string& horsecolor,
                                             const std::string& breed, bool saveUserData) {
  if (const auto horse = GetActiveHorse()) {
    horse->SetBreed(breed);
    horse->SetHorsecolor(horsecolor);
  }
  if (!saveUserData) return;
  User& user = *UserDataManager::Instance->userData;
  user.AddPurchasedHorseTexture(horsecolor);
  user.AddUnlockedHorseTexture(horsecolor);
}

bool UserHorseManager::IsBreedingAvailable() {
  RegionDataManager& regions = *RegionDataManager::Instance;
  const int current = regions.CUR_REGION;
  const int next = RegionDataManager::RegionAfter(current);
  // The player must stand at the frontier: the current region open and the next still locked. The
  // current tier's horse must be grown, and the next tier's must be present but not yet born, so a
  // foal already there rules out another.
  return !regions.GetIsRegionLocked(current) && regions.GetIsRegionLocked(next) &&
         HasHorse(next, LifeStage::UNBORN) && HasHorse(current, LifeStage::ADULT);
}

void UserHorseManager::WriteRecord(MainRecord& mainRecord) {
  std::map<int, HorseRecord> horses;
  for (const auto& [tier, horse] : horsesByTier) horses[tier] = horse->GenerateRecord();
  mainRecord.horseManagerRecord = {.activeHorseTier = _activeHorseTier,
                                   .horses = std::move(horses)};
}

void UserHorseManager::ReadRecord(const MainRecord& mainRecord) {
  const auto& record = mainRecord.horseManagerRecord;
  // Without a horse record nothing changes and no event is raised.
  if (!record) return;
  if (record->horses) ReadHorses(*record->horses);
  // A record without an active tier keeps the present one. The stored value goes through the same
  // clamping as any other.
  SetActiveTier(RecordUtils::GetValueOrDefault(record->activeHorseTier, _activeHorseTier));
  RaiseDataChanged();
}

void UserHorseManager::ReadHorses(const std::map<int, HorseRecord>& records) {
  // Ordinary tiers absent from the record are dropped: if it lists only 1 and 2, GetHorseByTier(3)
  // gives null afterwards. Special tiers stay in the map so that the last loop can reset them in
  // place.
  std::erase_if(horsesByTier, [&](const auto& entry) {
    return !records.contains(entry.first) && !IsSpecial(entry.first);
  });
  for (const auto& [tier, record] : records) {
    Horse horse(1);
    horse.InitializeFromRecord(record);
    horse.SetIsManaged(true);
    horse.MakeConsistentWithTier(tier);
    horse.EnsureUpgradeBasedMinimumAttributes();
    Overwrite(tier, std::move(horse));
  }
  for (const int tier : RegionDataManager::SPECIAL_REGIONS) {
    // A special tier that the save doesn't mention goes back to unborn, or progress from the state
    // before the read would linger.
    if (!records.contains(tier)) Overwrite(tier, *UnbornHorseOfSpecialRegion(tier));
  }
}

void UserHorseManager::Overwrite(int tier, Horse horse) {
  // A reference to the map's own pointer, so filling it when null also fills the tier's entry.
  std::shared_ptr<Horse>& held = horsesByTier[tier];
  if (!held) {
    held = std::make_shared<Horse>(std::move(horse));
    return;
  }
  // The save knows nothing of these, and a read may come while a screen still needs them.
  horse.finishPos = held->finishPos;
  horse.finishDist = held->finishDist;
  horse.finishTime = held->finishTime;
  horse.didInstantFinishFoal = held->didInstantFinishFoal;
  *held = std::move(horse);
}
