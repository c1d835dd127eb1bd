// Owns the player's profile and the mission being raced. It saves the profile, pays out a won race
// and starts each new day.
#pragma once

#include <memory>
#include <string>

#include "game/Engine.h"
#include "game/data/player/User.h"
#include "game/data/save/RecordWriter.h"
#include "game/foundation/core/WDBehaviour.h"

class Mission;

class UserDataManager : public WDBehaviour, public RecordWriter {
 public:
  static inline Ref<UserDataManager> Instance;

  void WriteRecord(MainRecord& record) override;
  void ReadRecord(const MainRecord& record) override;

  // Both throw without an active mission.
  void CompleteActiveMission();
  std::string GetAnalyticsCodeForActiveMission() const;
  void SetIAPSpendMaxIfHighest(int amount);

  std::shared_ptr<User> userData;
  std::shared_ptr<Mission> activeMission;

 private:
  void WDAwake() override;
  void WDStart() override;
  void Update() override;

  void OnSynchronize();
};
