// Dates in JSON: the text of DateTime::ToString, or null for a missing one.
#pragma once

#include <typeinfo>

#include "engine/base/JsonView.h"
#include "game/foundation/core/DateTime.h"

namespace Wendrel::Utils::DateTimeConverter {

inline bool CanConvert(const std::type_info& objectType) { return objectType == typeid(DateTime); }
engine::Json WriteJson(const std::optional<DateTime>& value);
// A text that is no date counts as a missing one; anything but a text or null throws.
std::optional<DateTime> ReadJson(const engine::JsonView& value);

}  // namespace Wendrel::Utils::DateTimeConverter
