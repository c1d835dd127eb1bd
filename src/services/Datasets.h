// The cloud's copies of one identity's datasets. Each change raises a dataset's sync count by one
// and stamps the records that it wrote with the new count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/JsonView.h"
#include "platform/wire/Database.h"

namespace services {

class Datasets {
 public:
  static const std::string_view Schema;

  Datasets(platform::Database& database, std::string identity)
      : _database(database), _identity(std::move(identity)) {}

  // These three answer the sync protocol's replies.
  engine::Json ListRecords(const std::string& name, int64_t lastSyncCount);
  engine::Json UpdateRecords(const std::string& name, const engine::JsonView& request);
  engine::Json DeleteDataset(const std::string& name);

  // The guest's dataset NAME becomes this identity's "NAME.GUEST", for its client to deal with.
  void Absorb(const std::string& guest);

 private:
  struct State {
    int64_t syncCount = 0;
    int64_t deletedAt = 0;  // The sync count of the last deletion.

    bool Exists() const { return syncCount > deletedAt; }
  };

  State StateOf(const std::string& name);
  void Store(const std::string& name, const State& state);
  engine::Json RecordsAfter(const std::string& name, int64_t syncCount);
  engine::Json MergedNames(const std::string& name);
  std::string SessionToken(const std::string& name) const;
  void Patch(const std::string& name, const engine::JsonView& patch, int64_t newSyncCount);
  void CheckLimits(const std::string& name);

  platform::Database& _database;
  std::string _identity;
};

}  // namespace services
