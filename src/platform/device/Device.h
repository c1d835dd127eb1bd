// What the device knows of itself and of the app, and the ways out of the game.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

struct Locale {
  std::string name;            // "fr_FR"
  std::string languageId;      // "fr"
  std::string language;        // "French"
  std::string script;          // "Latn"; it tells "Hans" from "Hant"
  std::string region;          // "FR"; empty when the device reports none
  std::string currencyCode;    // "EUR"
  std::string currencySymbol;  // "€"
};

class Device {
 public:
  virtual ~Device() = default;

  virtual const platform::Locale& Locale() const = 0;
  virtual std::string Model() const = 0;
  virtual std::string OperatingSystem() const = 0;
  virtual std::string AppVersion() const = 0;
  // A decimal integer.
  virtual std::string BuildNumber() const = 0;

  // Whether there is a network on which the backend may be found.
  virtual bool IsOnline() const = 0;

  // Takes only http, https and mailto. Answers whether the address was handed on.
  virtual bool OpenUrl(const std::string& url) = 0;
  // Offers a PNG file and a text to the player's other programs.
  virtual void Share(const std::filesystem::path& picture, const std::string& text) = 0;
  // Whether the screen may dim and sleep while nobody touches it.
  virtual void SetSleepTimeoutEnabled(bool enabled) = 0;
};

}  // namespace platform
