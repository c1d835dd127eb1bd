/*
 * Runs SQL over one SQLite connection and keeps each prepared statement for reuse, under its text.
 * The constructor goes through Open to Connect, which checks the file and applies the schema; a
 * damaged file is moved away and the opening repeated once. Run and QueryOne both go through
 * Query, which has Prepare bind the parameters and then steps to the end. Check turns SQLite's
 * result codes into DatabaseError.
 */
#include "platform/wire/Database.h"

#include <sqlite3.h>

#include "platform/wire/FileDescriptor.h"
#include "platform/wire/SafeFiles.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Cause = DatabaseError::Cause;

// How long a statement waits for another connection's lock before it fails as busy, which becomes
// Cause::Other.
constexpr int BusyTimeoutMs = 10'000;
// Even reading needs room on the disk, for the index of the log. This layer of SQLite's keeps that
// index in memory, at the price of shutting other processes out.
constexpr const char* OneProcessFileSystem = "unix-excl";

// The system's error counts only beside SQLITE_IOERR, since errno may be left over from an earlier
// call: SQLITE_IOERR with ENOSPC is Full, SQLITE_BUSY with ENOSPC is Other. The comparisons are
// with primary codes, so extended result codes must stay off.
Cause CauseOf(int result, int systemError) {
  // SQLite calls only ENOSPC "full", but to the player a quota is the same thing.
  const bool isOverLimit = systemError == EDQUOT || systemError == EFBIG || systemError == ENOSPC;
  if (result == SQLITE_FULL || (result == SQLITE_IOERR && isOverLimit)) return Cause::Full;
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB ? Cause::Damaged : Cause::Other;
}

Database::Row RowOf(sqlite3_stmt* statement) {
  Database::Row row(sqlite3_column_count(statement));
  for (int i = 0; i < std::ssize(row); ++i) {
    if (sqlite3_column_type(statement, i) == SQLITE_INTEGER) {
      row[i] = static_cast<int64_t>(sqlite3_column_int64(statement, i));
    } else if (const auto* text = sqlite3_column_text(statement, i)) {
      row[i] = std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, i));
    }
  }
  return row;
}

}  // namespace

// sqlite3_close refuses while statements are unfinalised. Members are destroyed in reverse order,
// so _statements, declared after _connection, goes first.
void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const fs::path& file, const std::string& schema) {
  try {
    Open(file, schema);
  } catch (const DatabaseError& error) {
    if (error.cause != Cause::Damaged) throw;
    // What is set aside stays as it was found, with its log of recent commits.
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    _statements.clear();
    _connection.reset();
    const fs::path aside = SetAside(file, error.what());
    // SQLite finds these two by the database's name, so they must move along with it and not lie
    // beside the new file. Either may be absent, hence the ignored error.
    for (const char* suffix : {"-wal", "-shm"}) {
      std::error_code absent;
      fs::rename(file.string() + suffix, aside.string() + suffix, absent);
    }
    Open(file, schema);
  }
}

void Database::Open(const fs::path& file, const std::string& schema) {
  try {
    fs::create_directories(fs::absolute(file).parent_path());
    // Connect opens without SQLITE_OPEN_CREATE, so the file has to exist by then. SQLite takes an
    // empty file for an empty database.
    if (!fs::exists(file)) FileDescriptor(file, O_WRONLY | O_CREAT);
  } catch (const std::system_error& error) {
    // Passed off as an I/O error so that a full disk is recognised here too.
    throw DatabaseError(CauseOf(SQLITE_IOERR, error.code().value()), error.what());
  }
  try {
    Connect(file, schema, /*fileSystem=*/nullptr);
  } catch (const DatabaseError& error) {
    if (error.cause != Cause::Full) throw;
    Connect(file, schema, OneProcessFileSystem);
  }
}

void Database::Connect(const fs::path& file, const std::string& schema, const char* fileSystem) {
  _statements.clear();
  _connection.reset();
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, fileSystem);
  // SQLite usually hands back a connection even when opening fails. Owning it before the check
  // gets it closed and lets Check read its message.
  _connection.reset(connection);
  Check(result);
  sqlite3_busy_timeout(connection, BusyTimeoutMs);
  // Gives the single row "ok", or the first problem found.
  const std::string verdict = QueryOne("PRAGMA quick_check(1)").value().at(0).Text();
  if (verdict != "ok") throw DatabaseError(Cause::Damaged, verdict);
  const std::string setUp = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;" + schema;
  // sqlite3_exec runs the whole list of statements, whereas Prepare compiles only the first in its
  // text.
  Check(sqlite3_exec(connection, setUp.c_str(), nullptr, nullptr, nullptr));
}

void Database::Check(int result) const {
  // Read first, before another call can overwrite it.
  const int systemError = errno;
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  const Cause cause = CauseOf(result, systemError);
  throw DatabaseError(
      cause, cause == Cause::Full ? "the disk is full" : sqlite3_errmsg(_connection.get()));
}

sqlite3_stmt* Database::Prepare(std::string_view sql, Parameters parameters) {
  auto known = _statements.find(sql);
  if (known == _statements.end()) {
    sqlite3_stmt* made = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &made,
                             nullptr));
    known = _statements.emplace(sql, made).first;
  }
  sqlite3_stmt* statement = known->second.get();
  // SQLite refuses to bind to a statement that has been stepped and not reset. A reset keeps the
  // old bindings, so the count below must match for all of them to be replaced.
  sqlite3_reset(statement);
  if (sqlite3_bind_parameter_count(statement) != std::ssize(parameters)) {
    throw DatabaseError(Cause::Other, "the wrong number of parameters for " + known->first);
  }
  int index = 0;
  for (const Value& parameter : parameters) {
    ++index;
    if (const auto* text = std::get_if<std::string>(&parameter._value)) {
      // SQLITE_STATIC makes no copy: the caller's parameters must live until stepping ends, as
      // they do throughout Query.
      Check(sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC,
                                SQLITE_UTF8));
    } else {
      Check(parameter.IsNull() ? sqlite3_bind_null(statement, index)
                               : sqlite3_bind_int64(statement, index, parameter.Int()));
    }
  }
  return statement;
}

std::vector<Database::Row> Database::Query(std::string_view sql, Parameters parameters) {
  sqlite3_stmt* statement = Prepare(sql, parameters);
  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(RowOf(statement));
  Check(result);
  return rows;
}

std::optional<Database::Row> Database::QueryOne(std::string_view sql, Parameters parameters) {
  // Fetches all rows and keeps the first, so the statement is not left halfway with its read still
  // open.
  std::vector<Row> rows = Query(sql, parameters);
  return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

int Database::Run(std::string_view sql, Parameters parameters) {
  Query(sql, parameters);
  // Counts the latest INSERT, UPDATE or DELETE; after another kind of statement, such as BEGIN,
  // the number is still that of the earlier change.
  return sqlite3_changes(_connection.get());
}

void Database::Transaction(const std::function<void()>& action) {
  // Autocommit is on only while no transaction is open. The outermost one takes the write lock at
  // once, so waiting happens before `action` starts. Nested ones can share a savepoint name
  // because SQLite picks the most recent.
  const bool isOutermost = sqlite3_get_autocommit(_connection.get());
  Run(isOutermost ? "BEGIN IMMEDIATE" : "SAVEPOINT inner_part");
  try {
    action();
    // Inside the try, so that a failed commit is rolled back as well.
    Run(isOutermost ? "COMMIT" : "RELEASE inner_part");
  } catch (...) {
    // This fails only where SQLite has already undone the transaction by itself.
    sqlite3_exec(_connection.get(),
                 isOutermost ? "ROLLBACK" : "ROLLBACK TO inner_part; RELEASE inner_part", nullptr,
                 nullptr, nullptr);
    throw;
  }
}

}  // namespace platform
