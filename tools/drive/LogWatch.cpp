/*
 * Sorts the game's log into two lists under one mutex: warnings and errors as entries, and the
 * grave ones also as faults. TakeEntries empties only the first, so reading the log does not hide
 * a fault.
 */
#include "drive/LogWatch.h"

#include <algorithm>
#include <array>
#include <utility>

namespace drive {
namespace {

// A missing text or asset is only a warning to the game, which goes on without it.
constexpr std::array<std::string_view, 3> GraveWarnings{"missing text", "Missing localization",
                                                        "Could not find asset"};

bool ContainsAny(const std::string& text, const auto& pieces) {
  return std::any_of(pieces.begin(), pieces.end(),
                     [&](auto& piece) { return text.find(piece) != text.npos; });
}

}  // namespace

void LogWatch::Allow(std::string text) {
  const std::scoped_lock lock(_mutex);
  _allowed.push_back(std::move(text));
}

std::vector<std::string> LogWatch::TakeEntries() {
  const std::scoped_lock lock(_mutex);
  return std::exchange(_entries, {});
}

std::optional<std::string> LogWatch::FirstFault() const {
  const std::scoped_lock lock(_mutex);
  // Allowed texts are weighed here and not when the fault is heard, which is why Allow also works
  // for what was logged earlier.
  for (const std::string& fault : _faults) {
    if (!ContainsAny(fault, _allowed)) return fault;
  }
  return std::nullopt;
}

void LogWatch::Hear(const engine::LogEntry& entry) {
  if (entry.level == engine::LogLevel::Info) return;
  const std::scoped_lock lock(_mutex);
  _entries.push_back(entry.text);
  // A warning "missing text: title" lands in both lists, a warning "slow frame" only in the first.
  if (entry.level != engine::LogLevel::Warning || ContainsAny(entry.text, GraveWarnings))
    _faults.push_back(entry.text);
}

}  // namespace drive
