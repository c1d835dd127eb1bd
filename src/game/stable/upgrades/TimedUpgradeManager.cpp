/*
 * Polls the deliveries that UpgradeManager lists and completes those whose date has passed.
 * Start-up, a newly read save and a fresh order all lead to StartProcessingForUpgrade, which
 * completes a due delivery at once and otherwise starts a watch that checks again each second.
 * Completion takes the entry off the list, fits the upgrade to the horse and then raises the
 * signal. UpgradeManager's instance must exist before Start runs.
 */
#include "game/stable/upgrades/TimedUpgradeManager.h"

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "game/data/career/RegionDataManager.h"
#include "game/foundation/config/WDDynamicData.h"
#include "game/foundation/core/Logger.h"
#include "game/stable/upgrades/UpgradeManager.h"
#include "game/stable/upgrades/UpgradeOverrides.h"

PLAIN_COMPONENT(TimedUpgradeManager);

namespace {

constexpr float SecondsBetweenChecks = 1;

// Goes through the catalogue, not the list itself, so an entry whose category its tier lacks is
// not found. The result is a copy, which stays intact while deliveries shorten the list.
std::vector<std::pair<int, std::string>> UpgradesInProgress() {
  std::vector<std::pair<int, std::string>> found;
  for (const int tier : RegionDataManager::AllAvailableTiers()) {
    for (const std::string& category : UpgradeManager::Instance->GetUpgradesList(tier)) {
      if (UpgradeManager::IsUpgradeInProgress(tier, category)) found.emplace_back(tier, category);
    }
  }
  return found;
}

void ApplyTimeOverrides(const JsonView& configData) {
  UpgradeOverrides::ApplyTimes(UpgradeManager::Instance.get(), configData);
}

}  // namespace

void TimedUpgradeManager::Start() {
  CheckForAllUpgradesInProgress();
  // A delivery changes the save, so it waits until all of that has been read.
  UpgradeManager::Instance->OnRecordRead.Subscribe(
      this, [this] { CallLater(0, [this] { CheckForAllUpgradesInProgress(); }); });
  // New times count for orders placed from now on; a delivery under way keeps the date it was
  // given when it began.
  ApplyTimeOverrides(WDDynamicData::GetDynamicData());
  WDDynamicData::OnDataDownloaded.Subscribe(this, ApplyTimeOverrides);
}

void TimedUpgradeManager::BeginUpgrade(const Upgrade& upgrade) {
  // The entry must be on the list first, because CheckIfUpgradeFinished takes an absent one for
  // finished and no watch would start.
  UpgradeManager::BeginUpgrade(upgrade);
  StartProcessingForUpgrade(upgrade.tier, upgrade.category);
}

bool TimedUpgradeManager::AreAnyUpgradesInProgress() const { return !UpgradesInProgress().empty(); }

bool TimedUpgradeManager::CheckIfUpgradeFinished(int tier, const std::string& category) {
  if (!UpgradeManager::IsUpgradeInProgress(tier, category)) return true;
  if (!UpgradeManager::IsUpgradeComplete(tier, category)) return false;
  // Comes off the list before the signal goes out: a handler may order the next level at once, and
  // removing afterwards would delete that new entry.
  UpgradeManager::MarkUpgradeFinished(tier, category);
  RaiseUpgradeFinished(tier, category, true);
  return true;
}

void TimedUpgradeManager::StartProcessingForUpgrade(int tier, const std::string& category) {
  if (CheckIfUpgradeFinished(tier, category)) return;
  RoutineHandle& watch = _watches[{tier, category}];
  if (!watch.IsRunning()) watch = StartRoutine(Watch(tier, category));
}

void TimedUpgradeManager::CheckForAllUpgradesInProgress() {
  for (const auto& [tier, category] : UpgradesInProgress()) {
    StartProcessingForUpgrade(tier, category);
  }
}

// Takes the category by value, since the routine outlives the call and a reference to the caller's
// string would dangle after the first wait.
Routine TimedUpgradeManager::Watch(int tier, std::string category) {
  // A handler of the delivery may order the next level at once, and this watch then takes that on.
  while (UpgradeManager::IsUpgradeInProgress(tier, category)) {
    co_await Seconds(SecondsBetweenChecks);
    CheckIfUpgradeFinished(tier, category);
  }
}

void TimedUpgradeManager::RaiseUpgradeFinished(int tier, const std::string& category,
                                               bool whileAway) {
  // The list holds no level, so the one to fit is whatever the horse is due next at this moment.
  if (const Upgrade* upgrade = UpgradeManager::Instance->GetNextUpgrade(tier, category)) {
    Logger::Info(
        fmt::format("Processing timed upgrade [{},{},{}]", tier, category, upgrade->level));
    UpgradeManager::Instance->Fit(*upgrade);
  } else {
    Logger::Error(
        fmt::format("RaiseUpgradeFinished on an invalid upgrade: [{},{}]", tier, category));
  }
  Logger::Debug(fmt::format("*** OnTimedUpgradeFinished - whileaway={}", whileAway));
  OnTimedUpgradeFinished.Raise(tier, category);
}
