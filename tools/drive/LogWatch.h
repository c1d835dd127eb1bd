// Listens to the game's log for the driver.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace drive {

class LogWatch {
 public:
  // Entries that contain `text` are expected from now on, and also if they are logged already.
  void Allow(std::string text);
  // The warnings and errors since the last call.
  std::vector<std::string> TakeEntries();
  // The first error, exception, missing text or missing asset that has not been allowed.
  std::optional<std::string> FirstFault() const;

 private:
  void Hear(const engine::LogEntry& entry);

  mutable std::mutex _mutex;
  std::vector<std::string> _allowed;
  std::vector<std::string> _entries;
  std::vector<std::string> _faults;
  engine::LogListener _listener{[this](const engine::LogEntry& entry) { Hear(entry); }};
};

}  // namespace drive
