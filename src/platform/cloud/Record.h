// One key of a dataset, and a disagreement about one between the device and the cloud.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct Record {
  std::string key;
  std::optional<std::string> value;  // None when it has been removed in the cloud.
  int64_t syncCount = 0;    // The cloud's count for the version that this is, or grew from.
  bool isModified = false;  // The cloud does not have this value yet.
};

struct SyncConflict {
  const std::string& Key() const { return remote.key; }
  // Both answer what Dataset::Resolve takes.
  Record ResolveWithLocalRecord() const { return {Key(), local.value, remote.syncCount, true}; }
  Record ResolveWithRemoteRecord() const { return remote; }

  Record local;
  Record remote;
};

}  // namespace platform
