/*
 * Compares the top-level keys of a configuration with those of the default and remembers which
 * required ones are absent. Values are not looked at, and extra keys do no harm. The error message
 * describes the latest IsDataValid call.
 */
#include "game/foundation/config/StalloryRuntimeDataValidator.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace {

constexpr std::array<std::string_view, 4> OptionalKeys{"active_bundles", "upgrade_cost_overrides",
                                                       "upgrade_time_overrides", "missions"};

}  // namespace

bool StalloryRuntimeDataValidator::IsDataValid(const JsonView& dynamicData,
                                               const JsonView& defaultDynamicData) {
  _missingKeys.clear();
  for (const auto& [key, value] : defaultDynamicData.Members()) {
    const bool isOptional = std::ranges::find(OptionalKeys, key) != OptionalKeys.end();
    // If the default has "runtime_vars" and "missions", a configuration with only "runtime_vars"
    // passes.
    if (!isOptional && !dynamicData.Has(key)) _missingKeys.push_back(key);
  }
  return _missingKeys.empty();
}

std::string StalloryRuntimeDataValidator::GetInvalidDataErrorMessage() const {
  return fmt::format("Dynamic data is missing required keys: {}", fmt::join(_missingKeys, ","));
}
