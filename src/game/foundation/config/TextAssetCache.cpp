/*
 * Wraps a text in a JSON envelope with its date and a hash over both, and unwraps it only if the
 * hash still fits. Read first compares the game version in the settings with the running one, then
 * opens the file. Failures to open an envelope are logged and give nothing.
 */
#include "game/foundation/config/TextAssetCache.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/base/JsonView.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/foundation/assets/CurrentBundleVersion.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/TextHash.h"
#include "platform/Platform.h"

using namespace engine;

namespace TextAssetCache {
namespace {

constexpr const char* EnvelopeVersion = "1";

Wendrel::Logger logger("TextAssetCache");

std::string LocalTimeNow() {
  return fmt::format("{:%m/%d/%Y %H:%M:%S}",
                     fmt::localtime(std::chrono::system_clock::to_time_t(Clock::Now())));
}

}  // namespace

std::optional<std::string> OpenEnvelope(std::string_view bytes) {
  try {
    const JsonView envelope = JsonView::Parse(bytes, "the cache");
    const auto text = envelope.Get<std::string>("text");
    // The date is hashed as the stored string and never parsed, so a change to either text or date
    // shows.
    if (ComputeHash(text, envelope.Get<std::string>("date")) == envelope.Get<std::string>("hash")) {
      return text;
    }
    logger.Error("Unexpected hash. Not going to use locally cached data.");
  } catch (const std::exception&) {
    logger.Error("Failed to deserialize cached data object");
  }
  return std::nullopt;
}

std::optional<std::string> Read(std::string_view cacheFileName) {
  platform::Settings& settings = platform::Current().Settings();
  const std::string version = CurrentBundleVersion::version();
  if (settings.GetString(PlayerPrefKeys::CurrentVersion) != version) {
    Delete(cacheFileName);
    // Recording the version makes the next Read go on to the file instead of deleting it again.
    settings.SetString(PlayerPrefKeys::CurrentVersion, version);
    return std::nullopt;
  }
  const auto bytes = platform::Current().Files().Read(cacheFileName);
  return bytes ? OpenEnvelope(*bytes) : std::nullopt;
}

void Write(std::string_view text, std::string_view cacheFileName) {
  // Taken once, because the hash must be computed from the very date that is stored.
  const std::string date = LocalTimeNow();
  const Json envelope{{"text", text},
                      {"hash", ComputeHash(text, date)},
                      {"date", date},
                      {"version", EnvelopeVersion}};
  // The envelope is serialized before Replace is called, so text that is not valid UTF-8 throws
  // while the file is still untouched.
  platform::Current().Files().Replace(cacheFileName, envelope.dump() + "\n");
}

void Delete(std::string_view cacheFileName) { platform::Current().Files().Delete(cacheFileName); }

std::string ComputeHash(std::string_view text, std::string_view dateString) {
  return TextHash({text, dateString});
}

}  // namespace TextAssetCache
