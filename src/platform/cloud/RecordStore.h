// The device's copy of the datasets, with what it knows of the cloud's. Each change is one
// transaction, which a crash or a power cut leaves whole or undone. A failure throws a CloudError.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/LogFlusher.h"
#include "platform/cloud/Record.h"
#include "platform/device/DataFolder.h"
#include "platform/wire/Database.h"

namespace platform {

class RecordStore {
 public:
  static constexpr std::string_view FileName = "datasets.db";

  explicit RecordStore(const DataFolder& folder);

  // Makes several changes one.
  void Transaction(const std::function<void()>& changes);

  std::optional<Record> Find(const std::string& dataset, const std::string& key);
  // A value that is there already does not count as a change.
  void Put(const std::string& dataset, const std::map<std::string, std::string>& values);
  // Stores records as they are. A value that one of them replaces becomes its key's backup.
  void Adopt(const std::string& dataset, const std::vector<Record>& records);
  std::optional<std::string> Backup(const std::string& dataset, const std::string& key);

  // The modified records, which are remembered as being on their way.
  std::vector<Record> BeginUpload(const std::string& dataset);
  // Whether the cloud's record is this device's last upload, of which no word came back.
  bool IsOwnUpload(const std::string& dataset, const Record& remote);
  // The cloud has this record from us. A value that was put since then stays modified.
  void ConfirmUpload(const std::string& dataset, const Record& remote);

  int64_t LastSyncCount(const std::string& dataset);
  void SetLastSyncCount(const std::string& dataset, int64_t count);
  // Makes the dataset one that the cloud has never seen.
  void ForgetSyncCounts(const std::string& dataset);

  // Empties a dataset into its backup. `isOwedToCloud`: the cloud's copy must still be deleted.
  void Delete(const std::string& dataset, bool isOwedToCloud);
  bool OwesDeletion(const std::string& dataset);
  // Drops every record, backup and count.
  void Wipe();

  // Whose sync counts these are; empty at first. Another identity finds every record modified.
  std::string IdentityId();
  void SetIdentityId(const std::string& id);

  // Changes whenever the counts lose their meaning, and with them a synchronisation under way.
  uint64_t Epoch() const { return _epoch; }

 private:
  std::vector<Database::Row> Query(std::string_view sql, Database::Parameters parameters = {});

  DataFolder _folder;
  Database _database;
  LogFlusher _flusher;
  uint64_t _epoch = 0;
};

}  // namespace platform
