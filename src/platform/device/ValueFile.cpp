/*
 * Converts between a JSON object and a map of values; reading is strict, and one unsuitable entry
 * rejects the whole file.
 */
#include "platform/device/ValueFile.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/wire/SafeFiles.h"

namespace platform::ValueFile {
namespace {

using nlohmann::json;

bool IsInt(const json& value) {
  using Limits = std::numeric_limits<int>;
  // Compared as double, which holds every int exactly, so 3000000000 is refused rather than
  // wrapped by the conversion to int.
  return value.is_number_integer() && value.get<double>() >= Limits::min() &&
         value.get<double>() <= Limits::max();
}

std::optional<Values> Parse(const std::string& text) {
  // The library's error would quote the file, which may hold secrets.
  const json tree = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!tree.is_object()) return std::nullopt;
  Values values;
  for (const auto& [key, value] : tree.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (IsInt(value)) {
      values[key] = value.get<int>();
    } else {
      // {"a": 1, "b": 2.5} yields nothing at all, not just "a"; booleans, nulls and nested values
      // are refused likewise.
      return std::nullopt;
    }
  }
  return values;
}

}  // namespace

Values Read(const DataFolder& folder, std::string_view name) {
  // A missing file reads as an empty object, so it is not set aside as damaged.
  const auto values = Parse(folder.Read(name).value_or("{}"));
  if (!values) SetAside(folder.PathOf(name), "not a JSON object of integers and texts");
  return values.value_or(Values());
}

void Write(const DataFolder& folder, std::string_view name, const Values& values) {
  json tree = json::object();
  for (const auto& entry : values) {
    std::visit([&](const auto& value) { tree[entry.first] = value; }, entry.second);
  }
  // Invalid UTF-8 in a text is replaced; with the default handler dump would throw and nothing
  // would be stored.
  folder.Replace(name, tree.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
}

}  // namespace platform::ValueFile
