/*
 * Converts optional dates to and from JSON as DateTime's own text, testing for null first because
 * reading a string from it would throw.
 */
#include "game/foundation/core/DateTimeConverter.h"

#include <nlohmann/json.hpp>

namespace Wendrel::Utils {

engine::Json DateTimeConverter::WriteJson(const std::optional<DateTime>& value) {
  return value ? engine::Json(value->ToString()) : engine::Json();
}

std::optional<DateTime> DateTimeConverter::ReadJson(const engine::JsonView& value) {
  return value.IsNull() ? std::nullopt : DateTime::TryParse(value.As<std::string>());
}

}  // namespace Wendrel::Utils
