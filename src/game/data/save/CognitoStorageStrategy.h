// Keeps the save record in the dataset of the player's cloud identity, and decides between the
// device's copy and the cloud's when both have changed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/Engine.h"
#include "game/data/save/StorageStrategy.h"
#include "game/foundation/core/WDEvent.h"
#include "platform/cloud/CloudSync.h"

namespace Stallory::Storage {

class CognitoStorageStrategy : public StorageStrategy, public Referable {
 public:
  // Told, when a synchronisation has ended, whether to go on with the stored record.
  using SyncCallback = std::function<void(bool proceed)>;

  // The record was stored by a later version of the game.
  class GameSaveIncompatibilityException : public std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  static constexpr const char* DataSetName = "userdata";
  static constexpr const char* JsonKey = "json";
  static constexpr const char* HashKey = "hash";
  static constexpr const char* VersionKey = "version";
  static constexpr const char* Version = "1";

  static inline Wendrel::Utils::Event OnDiskFull;

  static std::string ComputeHash(std::string_view s);

  // What the device holds now, for those who wait until a change of theirs is on the disk: the
  // stored record's hash, which changes with every record stored, and the record itself. Empty
  // when nothing can be read.
  static std::string StoredHash();
  static std::optional<MainRecord> StoredRecord();

  CognitoStorageStrategy(platform::CloudSync& syncManager, SyncCallback callback);
  // Carries on where the store that this one replaces left off.
  void TakeOverFrom(const CognitoStorageStrategy& previous);
  void ReinitializeDataSet();

  bool SaveData(const MainRecord& record) override;
  void SynchronizeData() override;
  std::optional<MainRecord> LoadData() override;
  void DeleteData() override;

  // The next conflict goes to the cloud, which holds the save of the account just signed in to.
  void HandleIdentityChange() { _state.identityChanged = true; }

  bool ConflictWasResolvedInFavorOfRemote() const { return _state.remoteWonConflict; }
  // It was, and because the identity had changed: what is in memory is another player's.
  bool ConflictWasWonByNewIdentity() const { return _state.newIdentityWonConflict; }
  void ClearConflictFlag() { _state.remoteWonConflict = _state.newIdentityWonConflict = false; }
  // The stored record is not the one that was last saved or loaded: it has come from the cloud.
  bool HasUnreadRecord() const;
  // By the measure of progress that decides conflicts. False when there is nothing to compare.
  bool IsAheadOfStoredRecord(const MainRecord& record) const;

 private:
  using Conflicts = std::vector<platform::SyncConflict>;

  void Use(std::shared_ptr<platform::Dataset> dataSet);
  void HandleSyncSuccess(platform::Dataset& dataset);
  void HandleSyncFailure(platform::Dataset& dataset, const platform::CloudError& error);
  bool HandleSyncConflict(platform::Dataset& dataset, const Conflicts& conflicts);
  bool HandleDatasetMerged(platform::Dataset& dataset, const std::vector<std::string>& names);
  bool HandleDatasetDeleted(platform::Dataset& dataset);
  void DeleteMergedDataset(const std::string& name);

  Ref<platform::CloudSync> _syncManager;
  std::shared_ptr<platform::Dataset> _dataSet;
  SyncCallback _dataSyncCb;
  struct {
    bool identityChanged = false;
    bool remoteWonConflict = false;
    bool newIdentityWonConflict = false;
    std::optional<std::string> knownJson;
  } _state;
};

}  // namespace Stallory::Storage
