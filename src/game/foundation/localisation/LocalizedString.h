// A text that is ready for the player to read. Popups and buttons take this type, so that a key
// cannot reach the screen untranslated. It is in reading order: labels shape it.
#pragma once

#include <string>
#include <string_view>
#include <utility>

class LocalizedString {
 public:
  LocalizedString() = default;
  // For what is the same in every language, such as a name or a number.
  static LocalizedString Verbatim(std::string text) { return LocalizedString(std::move(text)); }

  const std::string& ToString() const { return _localizedString; }
  operator std::string_view() const { return _localizedString; }

  // By the rules of the current language.
  LocalizedString ToUpper() const;
  LocalizedString ToLower() const;

  friend LocalizedString operator+(const LocalizedString& lhs, const LocalizedString& rhs) {
    return LocalizedString(lhs._localizedString + rhs._localizedString);
  }
  bool operator==(const LocalizedString&) const = default;

 private:
  explicit LocalizedString(std::string text) : _localizedString(std::move(text)) {}

  std::string _localizedString;
};
