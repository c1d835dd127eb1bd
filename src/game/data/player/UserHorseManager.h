// The player's horses, one for each tier, and which of them is active. It saves them. A tier's
// horse stays the same object when the save is read, so whoever holds one may keep it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/Engine.h"
#include "game/data/horses/Horse.h"
#include "game/data/save/RecordWriter.h"

struct HorseRecord;

class UserHorseManager : public RecordWriter {
 public:
  static inline std::shared_ptr<UserHorseManager> Instance;
  static inline Signal<> OnUserHorseDataChanged;

  static void Initialize();
  // With the horses of a first run, which are not managed until they have been read back.
  UserHorseManager();

  // Each is null when there is no such horse.
  static std::shared_ptr<Horse> GetActiveHorse();
  static std::shared_ptr<Horse> GetHorseByTier(int tier);
  static std::shared_ptr<Horse> GetFoalIfExists();

  static int GetActiveHorseTier();
  // Neither marks the save dirty. A negative `nextTier` is the one after the active tier.
  static void SetActiveTier(int idx);
  static void SetNextTierHorse(std::shared_ptr<Horse> newHorse, int nextTier = -1);

  // With `saveUserData` the coat also counts as bought and unlocked.
  static void SwitchActiveHorseSkin(const std::string& horsecolor, const std::string& breed,
                                    bool saveUserData);
  static bool IsBreedingAvailable();
  static void RaiseDataChanged() { OnUserHorseDataChanged.Raise(); }

  void WriteRecord(MainRecord& mainRecord) override;
  void ReadRecord(const MainRecord& mainRecord) override;

  std::map<int, std::shared_ptr<Horse>> horsesByTier;

 private:
  void ReadHorses(const std::map<int, HorseRecord>& records);
  void Overwrite(int tier, Horse horse);

  int _activeHorseTier = 1;
};
