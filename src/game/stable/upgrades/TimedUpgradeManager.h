// Watches the upgrades that are being delivered, and fits each to its horse once its date has
// passed. Time away from the game counts.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "game/Engine.h"
#include "game/data/static/Upgrade.h"

class TimedUpgradeManager : public Component {
 public:
  static inline Ref<TimedUpgradeManager> Instance;
  // Tier and category, once the horse has changed.
  static inline Signal<int, const std::string&> OnTimedUpgradeFinished;

  void BeginUpgrade(const Upgrade& upgrade);
  bool AreAnyUpgradesInProgress() const;
  // Delivers it if it is due, and answers whether nothing is left to watch.
  bool CheckIfUpgradeFinished(int tier, const std::string& category);
  void StartProcessingForUpgrade(int tier, const std::string& category);
  void CheckForAllUpgradesInProgress();
  static void RaiseUpgradeFinished(int tier, const std::string& category, bool whileAway);

 private:
  void Awake() override { Instance = this; }
  void Start() override;

  Routine Watch(int tier, std::string category);

  // The save is read after every synchronisation, which must not pile up watches.
  std::map<std::pair<int, std::string>, RoutineHandle> _watches;
};
