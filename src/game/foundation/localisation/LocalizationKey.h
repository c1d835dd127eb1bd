// The name of a text in the language tables. Case does not count.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/text/Unicode.h"

class LocalizationKey {
 public:
  LocalizationKey() = default;
  LocalizationKey(const char* key) : LocalizationKey(std::string_view(key ? key : "")) {}
  template <std::convertible_to<std::string_view> Text>
  LocalizationKey(const Text& key) : _key(engine::Unicode::ToLower(key)) {}

  const std::string& ToString() const { return _key; }
  operator std::string_view() const { return _key; }

 private:
  std::string _key;
};
