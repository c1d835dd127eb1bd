/*
 * Keeps one identity's datasets and records in two tables and answers the sync protocol from them.
 * Sync counts tie it together: a client names the last count it saw, gets the records stamped
 * later, and sends patches that say which version of a record they build on. The three public
 * replies start with StateOf, which checks the name before any query uses it. Limits are checked
 * after the rows are written and nothing here undoes a write, so the caller must run a request in
 * a transaction that a Refusal rolls back.
 */
#include "services/Datasets.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/wire/Digest.h"
#include "services/Messages.h"

namespace services {
namespace {

using engine::Json;
using Kind = Refusal::Kind;

// The protocol's limits.
constexpr int64_t MaxDatasets = 20;
// Rows are counted, so removed records use up this number too, until the whole dataset is deleted.
constexpr int64_t MaxRecords = 1024;
constexpr int64_t MaxDatasetBytes = 1 << 20;
constexpr size_t MaxKeyBytes = 1024;
constexpr size_t MaxNameBytes = 128;
constexpr std::string_view NameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.:-";

// A device's time is clamped and not refused: -5 becomes 0, and 1e300 becomes the last second of
// the year 9999. Without the clamp, casting a double too large for int64_t would be undefined.
int64_t DeviceTimeOf(const engine::JsonView& patch) {
  constexpr std::string_view Key = "DeviceLastModifiedDate";
  constexpr double LastSecondOfYear9999 = 253'402'300'799;
  if (!HasValue(patch, Key)) return UnixNow();
  return static_cast<int64_t>(std::clamp(patch.Get<double>(Key), 0.0, LastSecondOfYear9999));
}

}  // namespace

// A removed record stays, without a value, so that other devices learn of it.
const std::string_view Datasets::Schema = R"(
  CREATE TABLE IF NOT EXISTS datasets (
    identity TEXT, name TEXT, sync_count INTEGER NOT NULL, deleted_at INTEGER NOT NULL,
    merged_from TEXT, PRIMARY KEY (identity, name));
  CREATE TABLE IF NOT EXISTS records (
    identity TEXT, dataset TEXT, key TEXT, sync_count INTEGER NOT NULL, modified INTEGER NOT NULL,
    device_modified INTEGER NOT NULL, value TEXT, PRIMARY KEY (identity, dataset, key));
)";

Json Datasets::ListRecords(const std::string& name, int64_t lastSyncCount) {
  const State state = StateOf(name);
  // A count that we never gave comes from a client of an earlier database, which has seen nothing.
  const Json records = RecordsAfter(name, lastSyncCount > state.syncCount ? 0 : lastSyncCount);
  // Take a dataset at count 7 that was last deleted at 5. A client that saw 3 gets the records
  // stamped 6 and 7 and is told of the deletion, since 0 < 3 < 5. A client at 0 is not told, as it
  // holds nothing that could be stale. A deleted or unknown dataset reports count 0.
  return {{"Records", records},
          {"Count", records.size()},
          {"DatasetSyncCount", state.Exists() ? state.syncCount : 0},
          {"DatasetExists", state.Exists()},
          {"DatasetDeletedAfterRequestedSyncCount",
           lastSyncCount > 0 && lastSyncCount < state.deletedAt},
          {"MergedDatasetNames", MergedNames(name)},
          {"SyncSessionToken", SessionToken(name)}};
}

Json Datasets::UpdateRecords(const std::string& name, const engine::JsonView& request) {
  const State state = StateOf(name);
  if (request.Get<std::string>("SyncSessionToken") != SessionToken(name)) {
    throw Refusal(Kind::Malformed, "The sync session token is not this dataset's.");
  }
  // Without patches the count stays as it is, and an unknown dataset gets no row.
  if (HasValue(request, "RecordPatches") && request["RecordPatches"].Size() > 0) {
    for (const engine::JsonView& patch : request["RecordPatches"].Elements()) {
      // One request is one step: at count 4, its patches are all stamped 5, however many there
      // are.
      Patch(name, patch, state.syncCount + 1);
    }
    // The row must be there before CheckLimits counts the datasets. As the count passes an
    // unchanged deletedAt, a write also brings a deleted dataset back: {5, 5} becomes {6, 5},
    // which exists.
    Store(name, {state.syncCount + 1, state.deletedAt});
    CheckLimits(name);
  }
  return {{"Records", RecordsAfter(name, state.syncCount)}};
}

// The dataset's row outlives its records, so the count does not start again: {4, 0} becomes {5,
// 5}, and a client that last saw 4 can still learn of the deletion.
Json Datasets::DeleteDataset(const std::string& name) {
  const State state = StateOf(name);
  if (!state.Exists()) throw Refusal(Kind::NotFound, "There is no such dataset.");
  _database.Run("DELETE FROM records WHERE identity = ? AND dataset = ?", {_identity, name});
  Store(name, {state.syncCount + 1, state.syncCount + 1});
  return {{"Dataset", {{"IdentityId", _identity}, {"DatasetName", name}}}};
}

void Datasets::Absorb(const std::string& guest) {
  // SQL reads the right-hand sides from the row as it was, so merged_from gets the name before the
  // suffix. A row whose new name is already taken stays with the guest.
  _database.Run(
      "UPDATE OR IGNORE datasets SET identity = ?1, name = name || '.' || ?2, merged_from = name "
      "WHERE identity = ?2",
      {_identity, guest});
  // The records must take the same new name as their dataset, or ListRecords would find it empty.
  _database.Run(
      "UPDATE OR IGNORE records SET identity = ?1, dataset = dataset || '.' || ?2 "
      "WHERE identity = ?2",
      {_identity, guest});
}

Datasets::State Datasets::StateOf(const std::string& name) {
  if (name.empty() || name.size() > MaxNameBytes ||
      name.find_first_not_of(NameCharacters) != std::string::npos) {
    throw Refusal(Kind::Malformed, "That is no name for a dataset.");
  }
  const auto row = _database.QueryOne(
      "SELECT sync_count, deleted_at FROM datasets WHERE identity = ? AND name = ?",
      {_identity, name});
  // No row is no error: the zeros make a State that does not exist, from which a first write
  // starts at count 1.
  return row ? State{row->at(0).Int(), row->at(1).Int()} : State{};
}

// On a conflict merged_from is left alone, so an absorbed dataset keeps its origin through later
// writes.
void Datasets::Store(const std::string& name, const State& state) {
  _database.Run(
      "INSERT INTO datasets VALUES (?1, ?2, ?3, ?4, NULL) "
      "ON CONFLICT DO UPDATE SET sync_count = ?3, deleted_at = ?4",
      {_identity, name, state.syncCount, state.deletedAt});
}

// The comparison is strict, so a client that passes the count it last saw does not get those
// records again. Passing 0 gives them all, since the lowest stamp is 1.
Json Datasets::RecordsAfter(const std::string& name, int64_t syncCount) {
  Json records = Json::array();
  for (const auto& row :
       _database.Query("SELECT key, sync_count, modified, device_modified, value FROM records "
                       "WHERE identity = ? AND dataset = ? AND sync_count > ? ORDER BY key",
                       {_identity, name, syncCount})) {
    records.push_back({{"Key", row[0].Text()},
                       {"SyncCount", row[1].Int()},
                       {"LastModifiedDate", row[2].Int()},
                       {"DeviceLastModifiedDate", row[3].Int()}});
    // A missing "Value" is how a client sees a removal; an empty text is still a value.
    if (!row[4].IsNull()) records.back()["Value"] = row[4].Text();
  }
  return records;
}

// Only datasets that exist are listed, so an absorbed one leaves the list once it has been
// deleted.
Json Datasets::MergedNames(const std::string& name) {
  Json names = Json::array();
  for (const auto& row : _database.Query("SELECT name FROM datasets WHERE identity = ? AND "
                                         "merged_from = ? AND sync_count > deleted_at",
                                         {_identity, name})) {
    names.push_back(row[0].Text());
  }
  return names;
}

// It is no secret: the signature guards a dataset, and the sync counts guard its records.
std::string Datasets::SessionToken(const std::string& name) const {
  return platform::ToBase64Url(platform::Sha256(_identity + "/" + name));
}

void Datasets::Patch(const std::string& name, const engine::JsonView& patch, int64_t newSyncCount) {
  const std::string key = BoundedText(patch, "Key", MaxKeyBytes);
  const auto operation = patch.Get<std::string>("Op");
  const auto knownCount = patch.Get<int64_t>("SyncCount");
  if (key.empty()) patch.Fail("a record needs a key");
  if (operation != "replace" && operation != "remove") patch["Op"].Fail("no such operation");

  const auto current = _database.QueryOne(
      "SELECT sync_count FROM records WHERE identity = ? AND dataset = ? AND key = ?",
      {_identity, name, key});
  // With the record at 5, a patch that builds on 3 is refused, since it would overwrite a version
  // its device has not seen. A key without a row takes any count. A second patch for the same key
  // in one request must name the count that the first has just stamped.
  if (current && current->at(0).Int() != knownCount) {
    throw Refusal(Kind::Conflict, fmt::format("Current SyncCount for: {} is: {} not: {}", key,
                                              current->at(0).Int(), knownCount));
  }
  // Left unset for a removal, which stores NULL and keeps the row.
  std::optional<std::string> value;
  if (operation == "replace") value = patch.Get<std::string>("Value");
  _database.Run("REPLACE INTO records VALUES (?, ?, ?, ?, ?, ?, ?)",
                {_identity, name, key, newSyncCount, UnixNow(), DeviceTimeOf(patch), value});
}

void Datasets::CheckLimits(const std::string& name) {
  // An aggregate without GROUP BY gives exactly one row, so at(0) holds even without records. The
  // cast to BLOB makes LENGTH count bytes instead of characters. Absorbed and deleted datasets do
  // not count towards MaxDatasets.
  const auto use =
      _database
          .Query(
              "SELECT COUNT(*), SUM(LENGTH(CAST(key || IFNULL(value, '') AS BLOB))), "
              "  (SELECT COUNT(*) FROM datasets "
              "   WHERE identity = ?1 AND sync_count > deleted_at AND merged_from IS NULL) "
              "FROM records WHERE identity = ?1 AND dataset = ?2",
              {_identity, name})
          .at(0);
  if (use[0].Int() > MaxRecords || use[1].Int() > MaxDatasetBytes || use[2].Int() > MaxDatasets) {
    throw Refusal(Kind::OverLimit, "The dataset is too large, or there are too many of them.");
  }
}

}  // namespace services
