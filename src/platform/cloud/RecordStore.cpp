/*
 * Keeps records, backups, sync counts and the identity's id in one SQLite database. Changes go
 * through Transaction, which translates database errors and wakes the flusher after success. An
 * upload passes through BeginUpload, which notes a digest of each value sent, and ConfirmUpload,
 * which clears it; IsOwnUpload uses the digest when the answer was lost in between. Operations
 * that make the sync counts meaningless also raise the epoch.
 */
#include "platform/cloud/RecordStore.h"

#include "platform/cloud/CloudError.h"
#include "platform/wire/Digest.h"

namespace platform {
namespace {

// With these two settings a commit is atomic without waiting for the disk; LogFlusher waits.
constexpr const char* Schema = R"(
  PRAGMA synchronous = NORMAL;
  PRAGMA wal_autocheckpoint = 0;
  BEGIN;
  CREATE TABLE IF NOT EXISTS identity (id TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS datasets (
    name TEXT PRIMARY KEY, last_sync_count INTEGER NOT NULL, owes_deletion INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS records (
    dataset TEXT NOT NULL, key TEXT NOT NULL, sync_count INTEGER NOT NULL,
    is_modified INTEGER NOT NULL, upload_digest TEXT, value TEXT, PRIMARY KEY (dataset, key));
  CREATE TABLE IF NOT EXISTS backups (
    dataset TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (dataset, key));
  COMMIT;
)";

// Queries that feed this must select key, value, sync_count and is_modified in that order.
Record RecordOf(const Database::Row& row) {
  return {row[0].Text(), row[1].OptionalText(), row[2].Int(), row[3].Int() != 0};
}

std::string DigestOf(const Record& record) {
  return record.value ? ToHex(Sha256(*record.value)) : "";
}

}  // namespace

// The database comes before the flusher, so the tables exist when LogFlusher opens the same file
// and flushes it for the first time.
RecordStore::RecordStore(const DataFolder& folder)
    : _folder(folder),
      _database(folder.PathOf(FileName), Schema),
      _flusher(folder.PathOf(FileName)) {}

void RecordStore::Transaction(const std::function<void()>& changes) {
  try {
    if (_folder.IsSimulatedFull()) throw DatabaseError(DatabaseError::Cause::Full, "simulated");
    _database.Transaction(changes);
  } catch (const DatabaseError&) {
    throw CloudError::Caught();
  }
  // Reached only when the changes went through; a failure leaves nothing to flush.
  _flusher.NoteCommit();
}

std::vector<Database::Row> RecordStore::Query(std::string_view sql,
                                              Database::Parameters parameters) {
  try {
    return _database.Query(sql, parameters);
  } catch (const DatabaseError&) {
    throw CloudError::Caught();
  }
}

std::optional<Record> RecordStore::Find(const std::string& dataset, const std::string& key) {
  const auto rows =
      Query("SELECT key, value, sync_count, is_modified FROM records WHERE dataset = ? AND key = ?",
            {dataset, key});
  return rows.empty() ? std::nullopt : std::optional(RecordOf(rows[0]));
}

void RecordStore::Put(const std::string& dataset,
                      const std::map<std::string, std::string>& values) {
  Transaction([&] {
    for (const auto& [key, value] : values) {
      // A new key starts at count 0. An existing one keeps its count and upload digest: with "a"
      // at count 7, putting "b" marks it modified at 7, while putting "a" again changes nothing.
      // IS NOT also compares with NULL, so a removed key can be put again.
      Query(R"(INSERT INTO records VALUES (?1, ?2, 0, 1, NULL, ?3)
               ON CONFLICT DO UPDATE SET value = ?3, is_modified = 1 WHERE value IS NOT ?3)",
            {dataset, key, value});
    }
  });
}

void RecordStore::Adopt(const std::string& dataset, const std::vector<Record>& records) {
  Transaction([&] {
    for (const Record& record : records) {
      // The backup has to be taken before the REPLACE below destroys the old value. A removal from
      // the cloud counts as a different value and is backed up too.
      Query(R"(REPLACE INTO backups SELECT dataset, key, value FROM records
               WHERE dataset = ? AND key = ? AND value IS NOT NULL AND value IS NOT ?)",
            {dataset, record.key, record.value});
      Query("REPLACE INTO records VALUES (?, ?, ?, ?, NULL, ?)",
            {dataset, record.key, record.syncCount, record.isModified, record.value});
    }
  });
}

std::optional<std::string> RecordStore::Backup(const std::string& dataset, const std::string& key) {
  const auto rows =
      Query("SELECT value FROM backups WHERE dataset = ? AND key = ?", {dataset, key});
  return rows.empty() ? std::nullopt : rows[0][0].OptionalText();
}

// The records stay modified until ConfirmUpload. Their digests are stored before the caller gets
// anything to send, so even a crash right after sending leaves the means to recognise the upload.
std::vector<Record> RecordStore::BeginUpload(const std::string& dataset) {
  std::vector<Record> records;
  for (const auto& row : Query(R"(SELECT key, value, sync_count, is_modified FROM records
                                  WHERE dataset = ? AND is_modified ORDER BY key)",
                               {dataset})) {
    records.push_back(RecordOf(row));
  }
  if (records.empty()) return records;
  Transaction([&] {
    for (const Record& record : records) {
      Query("UPDATE records SET upload_digest = ? WHERE dataset = ? AND key = ?",
            {DigestOf(record), dataset, record.key});
    }
  });
  return records;
}

bool RecordStore::IsOwnUpload(const std::string& dataset, const Record& remote) {
  // A record with no upload under way has a NULL digest, which equals nothing in SQL and so never
  // matches.
  return !Query("SELECT 1 FROM records WHERE dataset = ? AND key = ? AND upload_digest = ?",
                {dataset, remote.key, DigestOf(remote)})
              .empty();
}

void RecordStore::ConfirmUpload(const std::string& dataset, const Record& remote) {
  Transaction([&] {
    // If "a" was sent, "b" was put meanwhile and the cloud confirms "a" at count 8, the record
    // takes count 8 but stays modified, so "b" goes up next as a change to version 8.
    Query(R"(UPDATE records SET sync_count = ?, is_modified = value IS NOT ?, upload_digest = NULL
             WHERE dataset = ? AND key = ?)",
          {remote.syncCount, remote.value, dataset, remote.key});
  });
}

int64_t RecordStore::LastSyncCount(const std::string& dataset) {
  const auto rows = Query("SELECT last_sync_count FROM datasets WHERE name = ?", {dataset});
  return rows.empty() ? 0 : rows[0][0].Int();
}

void RecordStore::SetLastSyncCount(const std::string& dataset, int64_t count) {
  Transaction([&] {
    // An existing row keeps its owes_deletion; a new one owes nothing.
    Query("INSERT INTO datasets VALUES (?1, ?2, 0) ON CONFLICT DO UPDATE SET last_sync_count = ?2",
          {dataset, count});
  });
}

void RecordStore::ForgetSyncCounts(const std::string& dataset) {
  Transaction([&] {
    // Without this row the last sync count reads as 0, and a deletion still owed is dropped with
    // it.
    Query("DELETE FROM datasets WHERE name = ?", {dataset});
    // A removal has nothing to tell a cloud that never had the key. The records that remain are
    // all marked for upload.
    Query("DELETE FROM records WHERE dataset = ? AND value IS NULL", {dataset});
    Query(R"(UPDATE records SET sync_count = 0, is_modified = 1, upload_digest = NULL
             WHERE dataset = ?)",
          {dataset});
  });
  ++_epoch;
}

void RecordStore::Delete(const std::string& dataset, bool isOwedToCloud) {
  Transaction([&] {
    Query(R"(REPLACE INTO backups SELECT dataset, key, value FROM records
             WHERE dataset = ? AND value IS NOT NULL)",
          {dataset});
    Query("DELETE FROM records WHERE dataset = ?", {dataset});
    // Replaces the whole row: the count returns to 0, and passing false settles a deletion owed
    // earlier.
    Query("REPLACE INTO datasets VALUES (?, 0, ?)", {dataset, isOwedToCloud});
  });
  ++_epoch;
}

bool RecordStore::OwesDeletion(const std::string& dataset) {
  return !Query("SELECT 1 FROM datasets WHERE name = ? AND owes_deletion", {dataset}).empty();
}

void RecordStore::Wipe() {
  Transaction([&] {
    // The identity table is left out, so the player keeps the same id.
    for (const std::string table : {"records", "backups", "datasets"}) {
      Query("DELETE FROM " + table);
    }
  });
  ++_epoch;
}

std::string RecordStore::IdentityId() {
  const auto rows = Query("SELECT id FROM identity");
  return rows.empty() ? "" : rows[0][0].Text();
}

void RecordStore::SetIdentityId(const std::string& id) {
  const std::string previous = IdentityId();
  if (id == previous) return;
  Transaction([&] {
    // The fixed rowid keeps the table at one row.
    Query("REPLACE INTO identity (rowid, id) VALUES (1, ?)", {id});
    // The first id takes over the datasets as they are, since no other identity's counts need
    // forgetting.
    if (previous.empty()) return;
    // The union finds datasets that have records but were never synchronised, and those with only
    // a count. The rows are all fetched before the loop, so ForgetSyncCounts can change these
    // tables meanwhile.
    for (const auto& row : Query("SELECT dataset FROM records UNION SELECT name FROM datasets")) {
      ForgetSyncCounts(row[0].Text());
    }
  });
  ++_epoch;
}

}  // namespace platform
