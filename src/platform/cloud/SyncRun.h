// One synchronisation of a dataset: it fetches what has changed in the cloud, lets the game settle
// conflicts, and uploads what has changed here. It starts again when it is overtaken.
#pragma once

#include <functional>
#include <memory>

#include "platform/cloud/CloudProtocol.h"
#include "platform/cloud/CloudSync.h"

namespace platform {

class SyncRun : public engine::Referable {
 public:
  SyncRun(CloudSync& sync, std::shared_ptr<Dataset> dataset);

 private:
  using Updates = CloudProtocol::Updates;

  void Start();
  void PushDeletion();
  void Pull(const std::string& page, std::vector<Record> earlierPages);
  void Receive(const Updates& updates);
  void ReportMerges(std::vector<std::string> names);
  void Merge(const Updates& updates);
  void Settle(const std::vector<SyncConflict>& conflicts);
  void Push(const std::string& sessionToken);

  void Send(HttpRequest request, std::function<void(const HttpResult&)> step);
  // Runs a step, and ends the run when the step fails or sends nothing.
  void Perform(const std::function<void()>& step);
  bool IsWorthAnotherAttempt(const CloudError& error);

  CloudSync& _sync;
  RecordStore& _store;
  const CloudProtocol& _protocol;
  std::shared_ptr<Dataset> _dataset;
  std::string _name;
  CloudProtocol::Session _session;
  uint64_t _epoch = 0;
  int _attempts = 0;
  bool _isWaiting = false;
  bool _hasRenewedCredentials = false;
};

}  // namespace platform
