// The save service. Whatever changes saved state marks the save dirty; once a frame, outside races,
// the service stores a fresh record from all its writers. After each synchronisation it reads the
// stored record back into them.
#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "game/Engine.h"
#include "game/data/save/RecordWriter.h"
#include "game/foundation/core/WDBehaviour.h"

namespace platform {
class CloudSync;
}

namespace Stallory::Storage {

class CognitoStorageStrategy;

class PersistentData : public WDBehaviour {
 public:
  static inline Ref<PersistentData> Instance;

  // A synchronisation has ended, and memory holds the record that counts.
  static inline Signal<> OnSynchronize;
  static inline Signal<const std::string&> OnReadCorruptData;
  static inline Signal<> OnIncompatibleGameSave;

  PersistentData();
  ~PersistentData() override;

  // A later call makes a new store and keeps the writers.
  static void Initialize(platform::CloudSync& syncManager);
  // Writers write and read in the order of their registration, for as long as they live.
  static void RegisterRecordWriter(const std::shared_ptr<RecordWriter>& writer);
  template <class T>
  static void RegisterRecordWriter(const Ref<T>& writer) {
    AddWriter(*writer, [writer] { return static_cast<bool>(writer); });
  }

  // Ignored, with a warning, until the save has first been read.
  static void SetDirty(bool forceSync,
                       std::source_location caller = std::source_location::current());
  static void SetIsGameplayActive(bool isActive);
  // While a race runs, the stored record can't be read or a conflict kept the cloud's copy,
  // nothing reaches the stored save.
  static bool AreSavesHeld() { return Instance && !Instance->MaySave(); }

  static void Synchronize();
  static void ForceDataLoadWithoutSync();
  static void HandleIdentityChange();
  static void DeleteData();

  static void DebugStopSyncing();
  static void DebugResumeSyncing();
  static void SetAppResumeSyncBehavior(bool shouldSyncOnResume);

 private:
  struct Writer {
    RecordWriter* target;
    std::function<bool()> isAlive;
  };

  static void AddWriter(RecordWriter& writer, std::function<bool()> isAlive);

  void WDAwake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  CognitoStorageStrategy& Store() const;
  std::vector<RecordWriter*> LivingWriters() const;
  void OnDataSync(bool success);
  bool ShouldReadStoredRecord() const;
  bool MaySave() const;
  void Save(bool sync);
  MainRecord Collect() const;
  // Answers whether it could; if not, one of the two failure events has been raised.
  bool TryLoadData();
  void LoadData();
  void Distribute(const MainRecord& record);

  std::unique_ptr<CognitoStorageStrategy> _cognitoStorageStrategy;
  std::vector<Writer> _recordWriters;
  bool _isDirty = false;
  bool _isSyncRequired = false;
  bool _havePerformedAtLeastOneRead = false;
  bool _isGameplayActive = false;
  bool _debugStopSyncing = false;
  bool _shouldSyncOnResume = true;
  bool _needToReset = false;
  // The disk was full: memory is ahead of the stored record, though nothing is dirty.
  bool _wasSaveDropped = false;
  // The stored record may be the player's only one, so it is left for a later version to read.
  bool _isStoredRecordUnreadable = false;
};

}  // namespace Stallory::Storage
