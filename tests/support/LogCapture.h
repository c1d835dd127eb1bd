// Collects the warnings, errors and exceptions that are logged while it lives.
#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

class LogCapture {
 public:
  // What has been logged since the last call.
  std::vector<std::string> Take() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_texts, {});
  }

 private:
  std::mutex _mutex;
  std::vector<std::string> _texts;
  engine::LogListener _listener{[this](const engine::LogEntry& entry) {
    const std::scoped_lock lock(_mutex);
    if (entry.level != engine::LogLevel::Info) _texts.push_back(entry.text);
  }};
};
