// The one log of the program. Entries go to standard error and to whoever listens; any thread may
// write.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level;
  std::string text;
};

namespace Log {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
// `where` says what was being done when `exception` was thrown.
void Exception(const std::exception& exception, std::string_view where = {});

// Runs `action` and logs what it throws, so that one failing handler cannot stop the frame.
// Answers whether it ran to its end.
template <class Action>
bool Guard(std::string_view where, Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const std::exception& exception) {
    Exception(exception, where);
    return false;
  }
}

}  // namespace Log

// Hears every entry for as long as it lives, on the thread that wrote the entry, one at a time.
class LogListener {
 public:
  explicit LogListener(std::function<void(const LogEntry&)> handler);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  std::function<void(const LogEntry&)> _handler;
};

}  // namespace engine
