/*
 * Changes costs and delivery times in the catalogue from downloaded JSON, keyed by ids such as
 * tier2_upgrade3_level4. Read first turns a whole section into typed overrides, and only then are
 * the ids taken apart and the changes made one by one. A value of the wrong kind therefore drops
 * its entire section, while a malformed id loses only its own entry.
 */
#include "game/stable/upgrades/UpgradeOverrides.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// Has to be asked before ParseId, which throws on an id with fewer parts, outside the try block in
// Read.
bool HasThreeParts(const std::string& id) { return Split(id, '_').size() == IdParts; }

// Strips the words and reads the numbers, so tier2_upgrade3_level4 gives 2, 3 and 4, and so does
// plain 2_3_4. One part that is not a number rejects the whole id.
std::optional<UpgradeId> ParseId(const std::string& id) {
  const std::vector<std::string> parts = Split(id, '_');
  const auto tier = Helpers::TryParseInt(ReplaceAll(parts.at(0), "tier", ""));
  const auto category = Helpers::TryParseInt(ReplaceAll(parts.at(1), "upgrade", ""));
  const auto level = Helpers::TryParseInt(ReplaceAll(parts.at(2), "level", ""));
  if (tier && category && level) return UpgradeId{*tier, *category, *level};
  Logger::Warning("Failed to parse upgrade id for - " + id);
  return std::nullopt;
}

// A missing key or a null means leave the value alone, which differs from 0, a value that is
// applied.
std::optional<int> OptionalInt(const JsonView& change, std::string_view key) {
  if (!change.IsObject()) change.Fail("an override must be an object");
  if (!change.Has(key) || change[key].IsNull()) return std::nullopt;
  return change.Get<int>(key);
}

struct DynamicUpgradeCostOverride {
  explicit DynamicUpgradeCostOverride(const JsonView& json)
      : cash(OptionalInt(json, "cash")), premium(OptionalInt(json, "premium")) {}

  std::optional<int> cash, premium;
};

struct DynamicUpgradeTimeOverride {
  explicit DynamicUpgradeTimeOverride(const JsonView& json) : time(OptionalInt(json, "time")) {}

  std::optional<int> time;  // In minutes.
};

// By upgrade id. None at all when one of them is of the wrong kind.
template <class Override>
std::vector<std::pair<std::string, Override>> Read(const JsonView& configData,
                                                   std::string_view key) {
  std::vector<std::pair<std::string, Override>> overrides;
  try {
    if (!configData.Has(key)) {
      Logger::Warning(fmt::format("No {} found.", key));
    } else if (!configData[key].IsNull()) {
      // Each override is built from its JSON right here, inside the try block, so that a failure
      // in its constructor is caught below.
      for (const auto& [id, json] : configData[key].Members()) overrides.emplace_back(id, json);
    }
  } catch (const std::exception& exception) {
    Logger::Exception(exception);
    // Entries read before the failure go too, so a section is not applied in part.
    overrides.clear();
  }
  return overrides;
}

}  // namespace

// Takes the catalogue as an argument because UpgradeManager calls it from its constructor.
void UpgradeOverrides::ApplyCosts(UpgradeManager& catalogue, const JsonView& configData) {
  const auto overrides = Read<DynamicUpgradeCostOverride>(configData, "upgrade_cost_overrides");
  if (overrides.empty()) Logger::Debug("No upgrade cost overrides found.");
  for (const auto& [text, change] : overrides) {
    if (!HasThreeParts(text)) {
      Logger::Warning("Failed to parse underscores for upgrade id for - " + text);
    } else if (const auto id = ParseId(text)) {
      const auto [tier, category, level] = *id;
      // Cash and premium are independent: an override that names one leaves the other as it is.
      if (change.cash) catalogue.ChangeCostOfUpgrade(tier, category, level, "cash", *change.cash);
      if (change.premium) {
        catalogue.ChangeCostOfUpgrade(tier, category, level, "premium", *change.premium);
      }
    }
  }
}

// Accepts a null catalogue, in which case each override is logged and dropped. An entry that gives
// no time changes nothing.
void UpgradeOverrides::ApplyTimes(UpgradeManager* catalogue, const JsonView& configData) {
  for (const auto& [text, change] :
       Read<DynamicUpgradeTimeOverride>(configData, "upgrade_time_overrides")) {
    if (!catalogue) {
      Logger::Warning("Error parsing timed upgrade - " + text);
    } else if (const auto id = HasThreeParts(text) ? ParseId(text) : std::nullopt;
               id && change.time) {
      catalogue->ChangeTimeOnTimedUpgrade(id->tier, id->category, id->level, *change.time);
    }
  }
}
