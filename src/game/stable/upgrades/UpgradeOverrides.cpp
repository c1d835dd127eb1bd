#include "game/stable/upgrades/UpgradeOverrides.h"

#include <functional>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "game/data/Helpers.h"
#include "game/foundation/core/Logger.h"
#include "game/stable/upgrades/UpgradeManager.h"

namespace {

struct UpgradeId {
  int tier, category, level;
};

constexpr size_t IdParts = 3;

bool HasThreeParts(const std::string& id) { return Split(id, '_').size() == IdParts; }

std::optional<UpgradeId> ParseId(const std::string& id) {
  const std::vector<std::string> parts = Split(id, '_');
  const auto tier = Helpers::TryParseInt(ReplaceAll(parts.at(0), "tier", ""));
  const auto category = Helpers::TryParseInt(ReplaceAll(parts.at(1), "upgrade", ""));
  const auto level = Helpers::TryParseInt(ReplaceAll(parts.at(2), "level", ""));
  if (tier && category && level) return UpgradeId{*tier, *category, *level};
  Logger::Warning("Failed to parse upgrade id for - " + id);
  return std::nullopt;
}

std::optional<int> OptionalInt(const JsonView& change, std::string_view key) {
  if (!change.Has(key) || change[key].IsNull()) return std::nullopt;
  return change.Get<int>(key);
}

void ForEachOverride(const JsonView& configData, std::string_view key,
                     const std::function<void(const std::string&, const JsonView&)>& apply) {
  if (!configData.Has(key)) return Logger::Warning(fmt::format("No {} found.", key));
  if (configData[key].IsNull()) return;
  try {
    for (const auto& [id, change] : configData[key].Members()) {
      if (!change.IsObject()) change.Fail("an override must be an object");
      apply(id, change);
    }
  } catch (const std::exception& exception) {
    Logger::Exception(exception);
  }
}

}  // namespace

void UpgradeOverrides::ApplyCosts(UpgradeManager& catalogue, const JsonView& configData) {
  ForEachOverride(configData, "upgrade_cost_overrides", [&](const auto& text, const auto& change) {
    if (!HasThreeParts(text)) {
      return Logger::Warning("Failed to parse underscores for upgrade id for - " + text);
    }
    const auto id = ParseId(text);
    if (!id) return;
    for (const char* currency : {"cash", "premium"}) {
      if (const auto cost = OptionalInt(change, currency)) {
        catalogue.ChangeCostOfUpgrade(id->tier, id->category, id->level, currency, *cost);
      }
    }
  });
}

void UpgradeOverrides::ApplyTimes(UpgradeManager* catalogue, const JsonView& configData) {
  ForEachOverride(configData, "upgrade_time_overrides", [&](const auto& text, const auto& change) {
    if (!catalogue) return Logger::Warning("Error parsing timed upgrade - " + text);
    if (!HasThreeParts(text)) return;
    const auto id = ParseId(text);
    const auto time = OptionalInt(change, "time");
    if (id && time) catalogue->ChangeTimeOnTimedUpgrade(id->tier, id->category, id->level, *time);
  });
}
