// Brings a database's log of commits to the disk from a thread of its own, so that whoever commits
// need not wait for the disk.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/wire/Database.h"

namespace platform {

class LogFlusher {
 public:
  explicit LogFlusher(const std::filesystem::path& file);

  // The flush follows shortly.
  void NoteCommit();

 private:
  void Serve(const std::stop_token& stop);
  void Flush();

  Database _database;
  std::mutex _mutex;
  std::condition_variable_any _changed;
  bool _hasCommits = false;
  std::jthread _thread;
};

}  // namespace platform
