/*
 * Passes the reads and writes of one named dataset to the RecordStore that its CloudSync holds,
 * and its synchronisations to that CloudSync's queue.
 */
#include "platform/cloud/Dataset.h"

#include "platform/cloud/CloudSync.h"
#include "platform/cloud/RecordStore.h"

namespace platform {

Dataset::Dataset(CloudSync& sync, std::string name) : _sync(sync), _name(std::move(name)) {}

std::optional<std::string> Dataset::Get(const std::string& key) const {
  // A key that was never stored and one removed in the cloud both give nothing.
  return _sync->_store.Find(_name, key).value_or(Record()).value;
}

void Dataset::PutAll(const std::map<std::string, std::string>& values) {
  _sync->_store.Put(_name, values);
}

std::optional<std::string> Dataset::Backup(const std::string& key) const {
  return _sync->_store.Backup(_name, key);
}

void Dataset::Delete() { _sync->_store.Delete(_name, /*isOwedToCloud=*/true); }

// Needs a Dataset owned by a shared_ptr; otherwise shared_from_this throws.
void Dataset::Synchronize() { _sync->Enqueue(shared_from_this()); }

void Dataset::Resolve(const std::vector<Record>& records) { _sync->_store.Adopt(_name, records); }

void Dataset::Dispose() {
  OnSyncSuccess = {};
  OnSyncFailure = {};
  OnSyncConflict = {};
  OnDatasetMerged = {};
  OnDatasetDeleted = {};
}

}  // namespace platform
