// The catalogue of the equipment that raises a horse's attributes, and the list of the deliveries
// that are under way, which it saves. The levels that a horse has bought are kept by the horse.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Engine.h"
#include "game/data/save/RecordWriter.h"
#include "game/data/static/Upgrade.h"
#include "game/foundation/core/DateTime.h"

class Horse;

class UpgradeManager : public RecordWriter, public Referable {
 public:
  using UpgradeLevels = std::map<int, Upgrade>;
  // By category, in the order of the table, which decides ties.
  using TierUpgrades = std::vector<std::pair<std::string, UpgradeLevels>>;

  struct InProgressUpgrade {
    int tier;
    std::string category;
    Wendrel::Utils::DateTime completionDate;
  };

  static constexpr int MAX_UPGRADE_LEVEL = 10;
  // From here on, a level needs its region's championship to be open.
  static constexpr int FirstChampionshipLevel = 6;

  static inline std::shared_ptr<UpgradeManager> Instance;

  static void Initialize(std::string_view configData);
  explicit UpgradeManager(std::string_view configData);

  // Both are empty for a tier that the table lacks.
  std::vector<std::string> GetUpgradesList(int tier) const;
  const TierUpgrades& GetTierUpgrades(int tier) const;
  // Null when there is none. An upgrade lives as long as the catalogue.
  const Upgrade* GetUpgrade(int tier, std::string_view category, int level) const;
  // What the tier's horse would buy next; null once it has every level.
  const Upgrade* GetNextUpgrade(int tier, std::string_view category) const;

  // Adds the boosts to the horse of the upgrade's tier, and advances its level.
  void Fit(const Upgrade& upgrade) const;
  void AdvanceUpgradeLevel(int tier, std::string_view category) const;
  void CheckForMaxOutAchievement(const Horse& horse) const;

  // `currency` is "cash" or "premium".
  void ChangeCostOfUpgrade(int tier, int category, int level, std::string_view currency,
                           int newCost);
  void ChangeTimeOnTimedUpgrade(int tier, int category, int level, int newTimeInMinutes);

  // For the horse of the current region: the next upgrade that raises the attribute most, or null.
  const Upgrade* GetAnyAvailableUpgradeForAttribute(std::string_view attribute) const;
  const Upgrade* GetBestAffordableUpgradeForAttribute(std::string_view attribute) const;
  bool AreUpgradesAtTierAtLeastThisLevel(int level) const;

  static std::optional<InProgressUpgrade> FindInProgressUpgrade(int tier,
                                                                std::string_view category);
  static bool IsUpgradeInProgress(int tier, std::string_view category);
  static bool IsUpgradeComplete(int tier, std::string_view category);
  static std::optional<Wendrel::Utils::DateTime> GetCompletionTime(int tier,
                                                                   std::string_view category);
  static void BeginUpgrade(const Upgrade& upgrade);
  // Only takes it off the list.
  static void MarkUpgradeFinished(int tier, std::string_view category);

  void WriteRecord(MainRecord& mainRecord) override;
  void ReadRecord(const MainRecord& mainRecord) override;

  // The list of deliveries has been replaced by that of a save.
  Signal<> OnRecordRead;

 private:
  void Add(const Upgrade& upgrade);
  Upgrade* FindToChange(std::string_view what, int tier, int category, int level);
  const Upgrade* BestUpgradeFor(std::string_view attribute, int64_t budget) const;
  bool RemoveInProgress(int tier, std::string_view category);

  std::map<int, TierUpgrades> tierUpgradesLookup;
  std::vector<InProgressUpgrade> _inProgressUpgrades;
};
