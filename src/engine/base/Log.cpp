/*
 * Sends each entry to standard error and then to the listeners, under one lock. Listeners enter
 * themselves in a shared list when made and leave it when destroyed.
 */
#include "engine/base/Log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

struct Listeners {
  // Recursive, since a handler may itself log on the thread that already holds the lock.
  std::recursive_mutex mutex;
  // Points into the listeners, which cannot be copied, so the addresses hold as long as they live.
  std::vector<const std::function<void(const LogEntry&)>*> handlers;
};

// Never destroyed, so that the destructor of a static may still log.
Listeners& AllListeners() {
  static auto* listeners = new Listeners;
  return *listeners;
}

void Write(LogLevel level, std::string_view text) {
  // In the order of LogLevel, whose value is the index.
  static constexpr std::array LevelNames{"info", "warning", "error", "exception"};
  const LogEntry entry{level, std::string(text)};
  // Held while the handlers run, so a listener cannot be destroyed by another thread in the middle
  // of its call.
  const std::scoped_lock lock(AllListeners().mutex);
  std::fputs(fmt::format("{}: {}\n", LevelNames[static_cast<size_t>(level)], text).c_str(), stderr);
  for (const auto* handler : AllListeners().handlers) (*handler)(entry);
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Exception(const std::exception& exception, std::string_view where) {
  Write(LogLevel::Exception,
        where.empty() ? exception.what() : fmt::format("{}: {}", where, exception.what()));
}

LogListener::LogListener(std::function<void(const LogEntry&)> handler)
    : _handler(std::move(handler)) {
  const std::scoped_lock lock(AllListeners().mutex);
  AllListeners().handlers.push_back(&_handler);
}

LogListener::~LogListener() {
  const std::scoped_lock lock(AllListeners().mutex);
  std::erase(AllListeners().handlers, &_handler);
}

}  // namespace engine
