/*
 * Loads the settings from the content folder, lays the overrides on them while constructing, and
 * answers lookups by key. Text and Origin both go through operator[], so a missing key fails in
 * the same way everywhere.
 */
#include "platform/wire/Deployment.h"

#include <nlohmann/json.hpp>

#include "engine/base/ContentError.h"
#include "engine/base/Files.h"

namespace platform {
namespace {

constexpr std::string_view FileName = "deployment.json";

auto SettingsIn(const std::filesystem::path& file) {
  return engine::JsonView::Parse(engine::ReadFile(file), file.string()).Members();
}

}  // namespace

Deployment::Deployment(const std::filesystem::path& contentFolder,
                       const std::filesystem::path& overrides) {
  for (const auto& setting : SettingsIn(contentFolder / FileName)) _settings.insert(setting);
  if (overrides.empty()) return;
  for (const auto& [key, value] : SettingsIn(overrides)) {
    const auto setting = _settings.find(key);
    if (setting == _settings.end()) value.Fail("there is no such setting");
    // The content's value decides the kind. JSON type names are coarse: 3 and 3.5 are both
    // "number", but "3" is a "string" and is refused.
    const std::string kind = setting->second.Tree().type_name();
    if (value.Tree().type_name() != kind) value.Fail("expected a value of the kind " + kind);
    setting->second = value;
  }
}

engine::JsonView Deployment::operator[](std::string_view key) const {
  const auto setting = _settings.find(key);
  if (setting == _settings.end()) {
    throw engine::ContentError(FileName, "there is no setting " + std::string(key));
  }
  // Returns a copy of the view, not a reference into the map.
  return setting->second;
}

std::string Deployment::Origin(std::string_view hostKey) const {
  return Text("scheme") + "://" + Text(hostKey);
}

}  // namespace platform
