// Texts by key, kept on the device and synchronised with the cloud on request. Reading and writing
// touch only the device and throw a CloudError when they fail; on a full disk its message is
// CloudError::DiskFullMessage.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/Record.h"

namespace platform {

class CloudSync;

// A question that a synchronisation puts to the game: may it go on?
template <class... Args>
class Decision {
 public:
  using Handler = std::function<bool(Args...)>;

  void Set(engine::Owner owner, Handler handler) {
    _owner = std::move(owner);
    _handler = std::move(handler);
  }
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Set(T* owner, Method method) {
    Set(owner, std::bind_front(method, owner));
  }

  // Nothing when nobody is there to answer.
  std::optional<bool> Ask(Args... args) const {
    if (!_owner) return std::nullopt;
    return Handler(_handler)(args...);  // A copy, since the handler may replace itself.
  }

 private:
  engine::Owner _owner;
  Handler _handler;
};

class Dataset : public std::enable_shared_from_this<Dataset> {
 public:
  Dataset(CloudSync& sync, std::string name);

  const std::string& Name() const { return _name; }

  std::optional<std::string> Get(const std::string& key) const;
  void Put(const std::string& key, const std::string& value) { PutAll({{key, value}}); }
  // Stores all of them or none.
  void PutAll(const std::map<std::string, std::string>& values);
  // The last value of that key which the cloud's, or a deletion, replaced.
  std::optional<std::string> Backup(const std::string& key) const;
  // Empties it now, and deletes the cloud's copy with the next synchronisation.
  void Delete();

  // Ends in OnSyncSuccess or OnSyncFailure, and keeps the dataset alive until then.
  // Synchronisations take turns; calls made while this dataset waits for its turn share that one.
  void Synchronize();
  // For the conflict handler: the chosen record of each conflict.
  void Resolve(const std::vector<Record>& records);
  // Drops every handler.
  void Dispose();

  engine::Signal<Dataset&> OnSyncSuccess;
  engine::Signal<Dataset&, const CloudError&> OnSyncFailure;
  // Keys that changed both here and in the cloud. Unless the handler resolves them all and answers
  // true, the synchronisation fails and nothing changes.
  Decision<Dataset&, const std::vector<SyncConflict>&> OnSyncConflict;
  // The datasets that a merged identity brought along, each reported once in a run. False stops
  // the synchronisation.
  Decision<Dataset&, const std::vector<std::string>&> OnDatasetMerged;
  // Another device has deleted the cloud's copy. True empties this one too; otherwise the
  // synchronisation fails.
  Decision<Dataset&> OnDatasetDeleted;

 private:
  engine::Ref<CloudSync> _sync;
  std::string _name;
};

}  // namespace platform
