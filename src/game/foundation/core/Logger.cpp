#include "game/foundation/core/Logger.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "game/foundation/core/TypeName.h"

namespace Wendrel {

Logger::Logger(std::string_view name) : _prefix(name.empty() ? "" : fmt::format("[{}] ", name)) {}

void Logger::Warning(std::string_view message) const {
  engine::Log::Warning(_prefix + std::string(message));
}

void Logger::Error(std::string_view message) {
  LastError = _prefix + std::string(message);
  engine::Log::Error(LastError);
}

void Logger::Exception(const std::exception& e) {
  HandledException(e);
  engine::Log::Exception(e);
}

// An exception carries no trace of where it was thrown, so the last line stays empty.
void Logger::HandledException(const std::exception& e) {
  Error(e.what());
  LastError += '\n' + TypeName(typeid(e)) + '\n';
}

}  // namespace Wendrel
