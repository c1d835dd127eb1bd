// Fills and reads the fields of a record. A reader passes what it has in memory as the default, and
// gets that back, with a warning, for a field that is absent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/core/DateTime.h"

class RecordUtils {
  using Date = Wendrel::Utils::DateTime;
  using Text = std::optional<std::string>;
  using List = std::vector<std::string>;

 public:
  static bool GetValueOrDefault(std::optional<bool> n, bool defaultValue);
  static int GetValueOrDefault(std::optional<int> n, int defaultValue);
  static uint32_t GetValueOrDefault(std::optional<uint32_t> n, uint32_t defaultValue);
  static float GetValueOrDefault(std::optional<float> n, float defaultValue);
  static std::string GetValueOrDefault(const Text& n, const std::string& defaultValue);
  // An absent default is taken without a warning, here and for dates.
  static Text GetValueOrDefault(const Text& n, const Text& defaultValue);
  // Text that is no date gives the default too, silently.
  static Date GetValueOrDefault(const Text& n, const Date& defaultValue);
  static std::optional<Date> GetValueOrDefault(const Text& n,
                                               const std::optional<Date>& defaultValue);
  // Each entry once. An absent list gives the default, silently.
  static List GetValueOrDefault(const std::optional<List>& list, const List& defaultValue = {});

  static Text Serialize(const std::optional<Date>& dt);
  static List Serialize(const std::optional<List>& list) { return list.value_or(List()); }
};
