/*
 * Queues datasets and runs one SyncRun at a time; Finish ends a run, reports its result and starts
 * the next.
 */
#include "platform/cloud/CloudSync.h"

#include <algorithm>

#include "platform/cloud/RecordStore.h"
#include "platform/cloud/SyncRun.h"

namespace platform {

CloudSync::CloudSync(const CloudProtocol& protocol, HttpClient& http, CloudIdentity& identity,
                     RecordStore& store)
    : _protocol(protocol), _http(http), _identity(identity), _store(store) {}

CloudSync::~CloudSync() = default;

std::shared_ptr<Dataset> CloudSync::OpenOrCreateDataset(const std::string& name) {
  return std::make_shared<Dataset>(*this, name);
}

void CloudSync::WipeData() { _store.Wipe(); }

void CloudSync::Enqueue(std::shared_ptr<Dataset> dataset) {
  // Compares pointers, so two Dataset objects of one name each get a turn.
  if (std::ranges::count(_waiting, dataset) == 0) _waiting.push_back(std::move(dataset));
  StartNext();
}

void CloudSync::StartNext() {
  if (_run || _waiting.empty()) return;
  _run = std::make_unique<SyncRun>(*this, std::move(_waiting.front()));
  _waiting.pop_front();
}

void CloudSync::Finish(std::shared_ptr<Dataset> dataset, std::optional<CloudError> error) {
  // The run goes first, so a handler that calls Synchronize can start the next one at once;
  // StartNext below then does nothing.
  _run.reset();
  if (error) {
    dataset->OnSyncFailure.Raise(*dataset, *error);
  } else {
    dataset->OnSyncSuccess.Raise(*dataset);
  }
  StartNext();
}

}  // namespace platform
