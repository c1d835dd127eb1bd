// The datasets of the cloud identity: opens them, and lets them synchronise one at a time.
#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>

#include "platform/cloud/Dataset.h"

namespace platform {

class CloudIdentity;
class CloudProtocol;
class HttpClient;
class RecordStore;
class SyncRun;

class CloudSync : public engine::Referable {
 public:
  CloudSync(const CloudProtocol& protocol, HttpClient& http, CloudIdentity& identity,
            RecordStore& store);
  ~CloudSync() override;

  // Each call answers a Dataset with handlers of its own; those of one name share their records.
  std::shared_ptr<Dataset> OpenOrCreateDataset(const std::string& name);
  // Empties every dataset on this device. The identity and the cloud's copies stay.
  void WipeData();

 private:
  friend class Dataset;
  friend class SyncRun;

  void Enqueue(std::shared_ptr<Dataset> dataset);
  void StartNext();
  // Destroys the run.
  void Finish(std::shared_ptr<Dataset> dataset, std::optional<CloudError> error);

  const CloudProtocol& _protocol;
  HttpClient& _http;
  CloudIdentity& _identity;
  RecordStore& _store;
  std::deque<std::shared_ptr<Dataset>> _waiting;
  std::unique_ptr<SyncRun> _run;
  std::set<std::string> _reportedMerges;
};

}  // namespace platform
