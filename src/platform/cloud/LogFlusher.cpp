#include "platform/cloud/LogFlusher.h"

#include "engine/base/Log.h"

namespace platform {
namespace {

// A commit that meets a flush has to wait for it, so the flush waits for a pause in the commits.
constexpr std::chrono::milliseconds Pause(250);
constexpr int MaxPausesWaited = 20;

}  // namespace

LogFlusher::LogFlusher(const std::filesystem::path& file)
    : _database(file, "PRAGMA synchronous = NORMAL;") {
  // Nobody plays yet, so this is the time to wait for the disk.
  Flush();
  _thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

void LogFlusher::NoteCommit() {
  const std::scoped_lock lock(_mutex);
  if (!std::exchange(_hasCommits, true)) _changed.notify_one();
}

void LogFlusher::Serve(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  while (_changed.wait(lock, stop, [this] { return _hasCommits; })) {
    for (int waited = 0; waited < MaxPausesWaited && std::exchange(_hasCommits, false); ++waited) {
      _changed.wait_for(lock, stop, Pause, [] { return false; });
    }
    // Closing the database flushes it too.
    if (stop.stop_requested()) return;
    _hasCommits = false;
    lock.unlock();
    Flush();
    lock.lock();
  }
}

void LogFlusher::Flush() {
  try {
    _database.Run("PRAGMA wal_checkpoint(PASSIVE)");
    // The first commit after a checkpoint starts the log anew and waits for the disk. Be that one.
    _database.Run("PRAGMA user_version = 1");
  } catch (const DatabaseError& error) {
    engine::Log::Info(std::string("the saves stay in their log for now: ") + error.what());
  }
}

}  // namespace platform
