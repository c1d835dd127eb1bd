/*
 * Takes one dataset through a chain of asynchronous steps: credentials, then either an owed
 * deletion or a paged download, a merge into the store and an upload. Perform runs each step and
 * catches what it throws, so a step fails by throwing and succeeds by returning. A step keeps the
 * run alive by sending a request or calling Start, both of which set _isWaiting; otherwise Perform
 * finishes the run. Starting over returns to the credentials and counts against MaxAttempts.
 */
#include "platform/cloud/SyncRun.h"

#include <algorithm>

#include "platform/cloud/CloudIdentity.h"
#include "platform/cloud/RecordStore.h"

namespace platform {
namespace {

using Kind = CloudError::Kind;

// Starts, the first one included.
constexpr int MaxAttempts = 6;
constexpr size_t MaxRecords = 1024;  // The service's limit for a dataset.
constexpr int Forbidden = 403;

}  // namespace

// The name is read from _dataset, as the parameter has been moved from by then; this relies on
// _dataset being declared before _name.
SyncRun::SyncRun(CloudSync& sync, std::shared_ptr<Dataset> dataset)
    : _sync(sync),
      _store(sync._store),
      _protocol(sync._protocol),
      _dataset(std::move(dataset)),
      _name(_dataset->Name()) {
  Start();
}

void SyncRun::Start() {
  // Six starts pass and a seventh throws. Inside a step Perform catches that, and the spent
  // attempts rule out yet another start.
  if (++_attempts > MaxAttempts) throw CloudError(Kind::DataConflict, _name + " keeps changing");
  _isWaiting = true;
  _sync._identity.GetCredentials(this, [this](const std::optional<CloudError>& error) {
    // The identity has already tried all that could help.
    if (error) return _sync.Finish(_dataset, error);
    // Session and epoch are taken afresh on each attempt, so renewed credentials come into use and
    // Send has a current epoch to compare replies with.
    Perform([this] {
      _session = {_sync._identity.CachedIdentityId(), _sync._identity.CurrentCredentials()};
      _epoch = _store.Epoch();
      _store.OwesDeletion(_name) ? PushDeletion() : Pull({}, {});
    });
  });
}

void SyncRun::PushDeletion() {
  Send(_protocol.DeleteDataset(_session, _name), [this](const HttpResult& result) {
    CloudProtocol::ReadDeletion(result);
    _store.ForgetSyncCounts(_name);
    // Records still waiting for upload need a full pass of their own; without them the step sends
    // nothing and the run ends here.
    if (!_store.BeginUpload(_name).empty()) Start();
  });
}

// Pages gather in memory and reach the store only after the last one, so a failure halfway merges
// nothing.
void SyncRun::Pull(const std::string& page, std::vector<Record> earlierPages) {
  Send(_protocol.ListRecords(_session, _name, _store.LastSyncCount(_name), page),
       [this, earlier = std::move(earlierPages)](const HttpResult& result) {
         Updates updates = CloudProtocol::ReadUpdates(result);
         // An empty page ends the listing even if it names a next one. Each further page thus adds
         // at least one record, and MaxRecords bounds the recursion.
         const bool hasMore = !updates.nextPage.empty() && !updates.records.empty();
         // Only the records are joined; the sync count, flags and session token are those of the
         // last page.
         updates.records.insert(updates.records.begin(), earlier.begin(), earlier.end());
         if (updates.records.size() > MaxRecords) {
           throw CloudError(Kind::DataStorage, "The cloud lists too many records");
         }
         hasMore ? Pull(updates.nextPage, std::move(updates.records)) : Receive(updates);
       });
}

void SyncRun::Receive(const Updates& updates) {
  ReportMerges(updates.mergedDatasets);
  const int64_t lastSyncCount = _store.LastSyncCount(_name);
  // A count above zero means this device has synchronised the dataset before; otherwise a deletion
  // in the cloud takes nothing from it. No answer from the game counts as a refusal.
  if (lastSyncCount > 0 && updates.wasDeleted) {
    if (!_dataset->OnDatasetDeleted.Ask(*_dataset).value_or(false)) {
      throw CloudError(Kind::DataConflict, _name + " has been deleted in the cloud");
    }
    _store.Delete(_name, /*isOwedToCloud=*/false);
    return Start();
  }
  if (lastSyncCount > 0 && (!updates.exists || updates.syncCount < lastSyncCount)) {
    // Nobody deleted it: the cloud has lost data, and this device may have the only copy.
    _store.ForgetSyncCounts(_name);
    return Start();
  }
  if (updates.syncCount != lastSyncCount || !updates.records.empty()) {
    _store.Transaction([&] { Merge(updates); });
  }
  Push(updates.sessionToken);
}

void SyncRun::ReportMerges(std::vector<std::string> names) {
  // The test also records the name in a set that belongs to CloudSync, so later runs do not ask
  // about it again. Here no answer counts as consent.
  std::erase_if(names, [this](const std::string& name) {
    return name == _name || !_sync._reportedMerges.insert(name).second;
  });
  if (!names.empty() && !_dataset->OnDatasetMerged.Ask(*_dataset, names).value_or(true)) {
    throw CloudError(Kind::DataConflict, "The merge of " + _name + " was declined");
  }
}

void SyncRun::Merge(const Updates& updates) {
  std::vector<SyncConflict> conflicts;
  for (const Record& remote : updates.records) {
    const auto local = _store.Find(_name, remote.key);
    // The order of the cases matters: an own upload must be recognised before the counts are
    // compared, or this device would conflict with itself. Equal counts fall through: an edit
    // based on count 4 with the cloud still at 4 is left for Push, while a cloud at 6 is a
    // conflict.
    if (!local || !local->isModified || local->value == remote.value) {
      _store.Adopt(_name, {remote});
    } else if (_store.IsOwnUpload(_name, remote)) {
      _store.ConfirmUpload(_name, remote);
    } else if (local->syncCount == 0 && !remote.value) {
      // What was removed before this device first wrote the key is no rival to it.
      _store.Adopt(_name, {SyncConflict{*local, remote}.ResolveWithLocalRecord()});
    } else if (local->syncCount != remote.syncCount) {
      conflicts.push_back({*local, remote});
    }
  }
  if (!conflicts.empty()) Settle(conflicts);
  // Reached only when Settle has not thrown, so the count never passes over an unresolved
  // conflict.
  _store.SetLastSyncCount(_name, updates.syncCount);
}

void SyncRun::Settle(const std::vector<SyncConflict>& conflicts) {
  // The game's yes is not enough: if the cloud's record has count 6, the stored one must now have
  // 6 too.
  const auto isResolved = [this](const SyncConflict& conflict) {
    const auto record = _store.Find(_name, conflict.Key());
    return record && record->syncCount == conflict.remote.syncCount;
  };
  if (!_dataset->OnSyncConflict.Ask(*_dataset, conflicts).value_or(false) ||
      !std::ranges::all_of(conflicts, isResolved)) {
    throw CloudError(Kind::DataConflict, "A conflict in " + _name + " was left unresolved");
  }
}

void SyncRun::Push(const std::string& sessionToken) {
  const std::vector<Record> sent = _store.BeginUpload(_name);
  if (sent.empty()) return;
  const auto confirm = [this, sent](const std::vector<Record>& stored) {
    // Worked out once, before the loop moves the count. From a last count of 7, all records stored
    // at 8 match, while one stored at 9 leaves it at 7, where the next listing starts.
    const int64_t nextCount = _store.LastSyncCount(_name) + 1;
    for (Record record : sent) {
      const auto receipt = std::ranges::find(stored, record.key, &Record::key);
      if (receipt == stored.end()) {
        throw CloudError(Kind::DataStorage, "The cloud did not confirm " + record.key);
      }
      record.syncCount = receipt->syncCount;
      _store.ConfirmUpload(_name, record);
      // After a larger step, another device has written in between and is still to be heard.
      if (record.syncCount == nextCount) _store.SetLastSyncCount(_name, nextCount);
    }
  };
  Send(_protocol.UpdateRecords(_session, _name, sent, sessionToken),
       [this, confirm](const HttpResult& result) {
         const std::vector<Record> stored = CloudProtocol::ReadRecords(result);
         _store.Transaction([&] { confirm(stored); });
       });
}

void SyncRun::Send(HttpRequest request, std::function<void(const HttpResult&)> step) {
  _isWaiting = true;
  _sync._http.Send(std::move(request), this, [this, step = std::move(step)](HttpResult result) {
    // A reply that comes after the epoch has moved is dropped unread, and the run starts over.
    Perform([&] { _store.Epoch() == _epoch ? step(result) : Start(); });
  });
}

void SyncRun::Perform(const std::function<void()>& step) {
  _isWaiting = false;
  try {
    step();
  } catch (const std::exception&) {
    const CloudError error = CloudError::Caught();
    return IsWorthAnotherAttempt(error) ? Start() : _sync.Finish(_dataset, error);
  }
  if (!_isWaiting) _sync.Finish(_dataset, std::nullopt);
}

// Only errors that carry a service answer are tried again: conflicts while attempts remain,
// refusals once.
bool SyncRun::IsWorthAnotherAttempt(const CloudError& error) {
  if (!error.service || _attempts >= MaxAttempts) return false;
  if (error.kind == Kind::DataConflict) return true;
  const bool isRefused =
      error.service->status == Forbidden || error.HasCode(CloudProtocol::NotAuthorized);
  // The flag is set only on a refusal, so other errors do not use up the single renewal.
  if (!isRefused || std::exchange(_hasRenewedCredentials, true)) return false;
  _sync._identity.DropCredentials();
  return true;
}

}  // namespace platform
