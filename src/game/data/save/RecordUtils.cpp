/*
 * Gives back a field's value if it is present and the caller's default if not, logging a warning
 * in most of the cases where the default steps in. Numbers and texts share ValueOr, while dates
 * are parsed and lists are stripped of repeats on the way.
 */
#include "game/data/save/RecordUtils.h"

#include <set>

#include <fmt/format.h>

#include "game/foundation/core/Logger.h"

namespace {

using Wendrel::Utils::DateTime;

void WarnOfMissing(const auto& substitute) {
  Logger::Warning(fmt::format("Detected missing value, using override: {}", substitute));
}

template <class T>
T ValueOr(const std::optional<T>& value, const T& defaultValue) {
  if (!value) WarnOfMissing(defaultValue);
  return value.value_or(defaultValue);
}

}  // namespace

bool RecordUtils::GetValueOrDefault(std::optional<bool> n, bool defaultValue) {
  if (!n) WarnOfMissing(defaultValue ? "True" : "False");
  return n.value_or(defaultValue);
}

int RecordUtils::GetValueOrDefault(std::optional<int> n, int defaultValue) {
  return ValueOr(n, defaultValue);
}

uint32_t RecordUtils::GetValueOrDefault(std::optional<uint32_t> n, uint32_t defaultValue) {
  return ValueOr(n, defaultValue);
}

float RecordUtils::GetValueOrDefault(std::optional<float> n, float defaultValue) {
  return ValueOr(n, defaultValue);
}

std::string RecordUtils::GetValueOrDefault(const Text& n, const std::string& defaultValue) {
  return ValueOr(n, defaultValue);
}

RecordUtils::Text RecordUtils::GetValueOrDefault(const Text& n, const Text& defaultValue) {
  // Without a default there is nothing to substitute or to name in a warning, so the field goes
  // back as it is.
  return defaultValue ? ValueOr(n, *defaultValue) : n;
}

DateTime RecordUtils::GetValueOrDefault(const Text& n, const DateTime& defaultValue) {
  // Wrapping the default selects the overload below. Its result is then never empty, which is what
  // makes the dereference valid.
  return *GetValueOrDefault(n, std::optional(defaultValue));
}

std::optional<DateTime> RecordUtils::GetValueOrDefault(
    const Text& n, const std::optional<DateTime>& defaultValue) {
  if (!n && defaultValue) WarnOfMissing(*Serialize(defaultValue));
  const std::optional<DateTime> parsed = n ? DateTime::TryParse(*n) : std::nullopt;
  return parsed ? parsed : defaultValue;
}

RecordUtils::List RecordUtils::GetValueOrDefault(const std::optional<List>& list,
                                                 const List& defaultValue) {
  if (!list) return defaultValue;
  List distinct;
  // The views point into the caller's list, which does not change here. Views into `distinct`
  // could dangle as it grows.
  std::set<std::string_view> seen;
  for (const std::string& entry : *list) {
    // The first of equal entries stays and the order is kept: a, b, a becomes a, b.
    if (seen.insert(entry).second) distinct.push_back(entry);
  }
  return distinct;
}

RecordUtils::Text RecordUtils::Serialize(const std::optional<DateTime>& dt) {
  return dt ? Text(dt->ToString()) : std::nullopt;
}
