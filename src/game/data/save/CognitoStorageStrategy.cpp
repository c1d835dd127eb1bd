/*
 * Writes the save as JSON with its hash and version into a cloud dataset, and steers what happens
 * when that dataset is synchronised. Saving and loading touch the device's copy; SynchronizeData
 * starts the exchange with the cloud, whose outcome arrives in the handlers and ends in the
 * callback. The state remembers the last JSON saved or loaded, so a record brought in from the
 * cloud shows up as different. It also remembers an identity change until a synchronisation
 * succeeds, and who won conflicts until the flags are cleared.
 */
#include "game/data/save/CognitoStorageStrategy.h"

#include <fmt/format.h>

#include "game/data/save/RecordJson.h"
#include "game/data/save/SaveConflict.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/TextHash.h"
#include "platform/Platform.h"

namespace Stallory::Storage {
namespace {

using platform::CloudError;
using platform::Dataset;

Wendrel::Logger logger("CognitoStorageStrategy");

bool Mentions(const CloudError& error, std::string_view text) {
  return std::string_view(error.what()).find(text) != std::string_view::npos;
}

void LogStorageFailure(const std::optional<platform::ServiceError>& refusal) {
  if (!refusal) return logger.Error("DataStorageException without inner ASE");
  const std::string summary =
      fmt::format("DataStorageException with StatusCode of {} and ErrorCode of {} and type {}",
                  refusal->StatusName(), refusal->code, refusal->TypeName);
  if (refusal->message.starts_with("Current SyncCount for:")) {
    return logger.Error("Sync count: " + summary);
  }
  logger.Error(summary);
  logger.Error("DataStorageException with message: " + refusal->message);
}

// Logs a failed synchronisation, and answers whether the stored record is still good to go on with.
bool ReportFailure(const CloudError& error) {
  using enum CloudError::Kind;
  // Being offline is ordinary and leaves the device's copy usable, so it isn't logged as an
  // exception.
  if (error.kind == Network) return true;
  if (error.kind == Client && Mentions(error, CloudError::ExpiredMessage)) {
    logger.HandledException(std::runtime_error(CloudError::ExpiredMessage));
    return true;
  }
  if (error.kind == DataStorage) LogStorageFailure(error.service);
  logger.Exception(error);
  // Storage errors and conflicts are logged but still let the game go on with the stored record.
  // The remaining kinds answer false, which the callback receives as `proceed`.
  return error.kind == DataStorage || error.kind == DataConflict;
}

}  // namespace

std::string CognitoStorageStrategy::ComputeHash(std::string_view s) { return TextHash({s}); }

CognitoStorageStrategy::CognitoStorageStrategy(platform::CloudSync& syncManager,
                                               SyncCallback callback)
    : _syncManager(syncManager), _dataSyncCb(std::move(callback)) {
  ReinitializeDataSet();
}

// Opens the dataset through the platform and not through a strategy object, so it can be asked
// before one exists. A failed read is logged and looks the same as an absent hash.
std::string CognitoStorageStrategy::StoredHash() {
  try {
    return platform::Current().Sync().OpenOrCreateDataset(DataSetName)->Get(HashKey).value_or("");
  } catch (const std::exception& e) {
    logger.Warning(e.what());
    return "";
  }
}

std::optional<MainRecord> CognitoStorageStrategy::StoredRecord() {
  try {
    const std::optional<std::string> json =
        platform::Current().Sync().OpenOrCreateDataset(DataSetName)->Get(JsonKey);
    if (!json) return std::nullopt;
    return RecordJson::Read(*json);
  } catch (const std::exception& e) {
    logger.Warning(e.what());
    return std::nullopt;
  }
}

void CognitoStorageStrategy::TakeOverFrom(const CognitoStorageStrategy& previous) {
  // Includes knownJson, so a record that the previous store had already read does not count as
  // unread here.
  _state = previous._state;
  // A synchronisation under way may yet bring in a record, which must be read before the next save.
  if (previous._syncManager.Get() == _syncManager.Get()) Use(previous._dataSet);
}

void CognitoStorageStrategy::ReinitializeDataSet() {
  // The new dataset is opened before Use disposes of the one held so far.
  Use(_syncManager->OpenOrCreateDataset(DataSetName));
}

void CognitoStorageStrategy::Use(std::shared_ptr<Dataset> dataSet) {
  if (_dataSet) _dataSet->Dispose();
  _dataSet = std::move(dataSet);
  // Each dataset has its own events, so the handlers must be attached again whenever the dataset
  // is replaced.
  _dataSet->OnSyncSuccess.Subscribe(this, &CognitoStorageStrategy::HandleSyncSuccess);
  _dataSet->OnSyncFailure.Subscribe(this, &CognitoStorageStrategy::HandleSyncFailure);
  _dataSet->OnSyncConflict.Set(this, &CognitoStorageStrategy::HandleSyncConflict);
  _dataSet->OnDatasetMerged.Set(this, &CognitoStorageStrategy::HandleDatasetMerged);
  _dataSet->OnDatasetDeleted.Set(this, &CognitoStorageStrategy::HandleDatasetDeleted);
}

bool CognitoStorageStrategy::SaveData(const MainRecord& record) {
  logger.Info("Saving data...");
  std::string json = RecordJson::Write(record);
  logger.Debug(json);
  try {
    // The three values go in with one call because they belong together: LoadData checks the JSON
    // against the hash and the version.
    _dataSet->PutAll({{JsonKey, json}, {HashKey, ComputeHash(json)}, {VersionKey, Version}});
  } catch (const CloudError& error) {
    // Only a full disk is turned into an event and a false result. Any other error goes on to the
    // caller.
    if (!Mentions(error, CloudError::DiskFullMessage)) throw;
    OnDiskFull.Raise();
    return false;
  }
  // Only after the write has succeeded. Set earlier, a failed write would leave the old JSON on
  // the device differing from this, and HasUnreadRecord would take it for news from the cloud.
  _state.knownJson = std::move(json);
  return true;
}

void CognitoStorageStrategy::SynchronizeData() { _dataSet->Synchronize(); }

std::optional<MainRecord> CognitoStorageStrategy::LoadData() {
  logger.Info("Loading data...");
  const std::optional<std::string> json = _dataSet->Get(JsonKey);
  if (!json) return std::nullopt;
  logger.Debug(*json);
  // A record without a version counts as the current one. With Version at "1", a stored "2" throws
  // before the JSON is parsed.
  if (const std::string version = _dataSet->Get(VersionKey).value_or(Version); version != Version) {
    throw GameSaveIncompatibilityException("The save is of version " + version);
  }
  const std::string stored = _dataSet->Get(HashKey).value_or("");
  if (const std::string computed = ComputeHash(*json); computed != stored) {
    logger.Error("Detected bad hash!");
    logger.Debug("Detected bad hash: " + computed + " vs " + stored);
  }
  MainRecord record = RecordJson::Read(*json);
  // Comes after parsing, so a record that could not be read still counts as unread.
  _state.knownJson = json;
  return record;
}

void CognitoStorageStrategy::DeleteData() {
  logger.Info("Deleting data");
  _dataSet->Delete();
}

bool CognitoStorageStrategy::HasUnreadRecord() const {
  const std::optional<std::string> json = _dataSet->Get(JsonKey);
  // With nothing stored there is nothing to read. Before the first save or load knownJson is
  // empty, so whatever is stored counts as unread.
  return json && json != _state.knownJson;
}

bool CognitoStorageStrategy::IsAheadOfStoredRecord(const MainRecord& record) const {
  const std::optional<int64_t> stored = SaveConflict::ProgressScore(_dataSet->Get(JsonKey));
  // Strictly ahead: with 120 stored, a record that scores 120 is not ahead and one that scores 121
  // is.
  return stored && SaveConflict::ProgressScore(record) > *stored;
}

void CognitoStorageStrategy::HandleSyncSuccess(Dataset&) {
  logger.Info("Sync was success!");
  // After an identity change the first success only clears the flag and synchronises once more;
  // the callback waits for the second. A failure leaves the flag set, so the extra round still
  // follows the next success.
  if (!std::exchange(_state.identityChanged, false)) return _dataSyncCb(true);
  logger.Info("Triggering re-sync because of changed identity");
  SynchronizeData();
}

void CognitoStorageStrategy::HandleSyncFailure(Dataset& dataset, const CloudError& error) {
  logger.Warning(dataset.Name().empty() ? std::string("Sync failed")
                                        : "Sync failed for dataset : " + dataset.Name());
  _dataSyncCb(ReportFailure(error));
}

bool CognitoStorageStrategy::HandleSyncConflict(Dataset& dataset, const Conflicts& conflicts) {
  if (_state.identityChanged) {
    logger.Info("Handling 'conflict' between local cache and remote record for new identity");
  } else {
    logger.Warning(dataset.Name().empty() ? std::string("Sync conflict")
                                          : "Sync conflict for dataset: " + dataset.Name());
  }
  // The identity flag is read here but not cleared, so every conflict up to the next success is
  // judged by the new identity's rule.
  const auto resolution = SaveConflict::Resolve(conflicts, _state.identityChanged);
  dataset.Resolve(resolution.chosen);
  // The flags only accumulate: a later conflict won by the device doesn't undo an earlier win of
  // the cloud. When the cloud wins without an identity change, only the first of the two is set.
  _state.remoteWonConflict |= resolution.favorsRemote;
  _state.newIdentityWonConflict |= resolution.favorsRemote && _state.identityChanged;
  return true;
}

bool CognitoStorageStrategy::HandleDatasetMerged(Dataset&, const std::vector<std::string>& names) {
  logger.Info("Merging data sets");
  for (const std::string& name : names) DeleteMergedDataset(name);
  logger.Info("End of Datasets");
  return true;
}

// The handlers take the dataset as their argument: one that held it would keep it alive for ever.
void CognitoStorageStrategy::DeleteMergedDataset(const std::string& name) {
  logger.Info("DS: " + name);
  // The removal takes two synchronisations: the first brings the merged dataset up to date, the
  // second carries its deletion to the cloud.
  const std::shared_ptr<Dataset> merged = _syncManager->OpenOrCreateDataset(name);
  merged->OnDatasetDeleted.Set(this, &CognitoStorageStrategy::HandleDatasetDeleted);
  merged->OnSyncSuccess.Subscribe(this, [this](Dataset& synced) {
    logger.Info("Successfully synced the merged data set " +
                (synced.Name().empty() ? std::string("un-named") : synced.Name()) +
                " prior to deletion");
    synced.Delete();
    // Without this the second success would run this same handler again, which would delete and
    // synchronise anew each time.
    synced.OnSyncSuccess.Unsubscribe(this);
    synced.OnSyncSuccess.Subscribe(this, [](Dataset& deleted) {
      logger.Info("Successfully pushed the delete of the merged dataset via sync");
      // Only now is the dataset finished with, as the deletion has reached the cloud.
      deleted.Dispose();
    });
    synced.Synchronize();
  });
  merged->Synchronize();
}

bool CognitoStorageStrategy::HandleDatasetDeleted(Dataset& dataset) {
  logger.Info(dataset.Name() + " Dataset has been deleted");
  return true;
}

}  // namespace Stallory::Storage
