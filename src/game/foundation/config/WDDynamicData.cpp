/*
 * Keeps the current configuration in one service record and fills it from the cache file or the
 * built-in text. Initialize and RefreshDynamicData start a batch of downloads, whose merged result
 * arrives in OnWebRequestComplete. A valid result goes to the cache file first and is then
 * announced; the next GetDynamicData reads it back from there.
 */
#include "game/foundation/config/WDDynamicData.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "game/data/static/GameData.h"
#include "game/foundation/config/ConfigurationConsolidator.h"
#include "game/foundation/config/SYRemoteResources.h"
#include "game/foundation/config/TextAssetCache.h"
#include "game/foundation/core/Logger.h"

namespace {

constexpr const char* BuiltInName = "the built-in configuration";

struct Service {
  bool remoteConfigurationEnabled = false;
  std::shared_ptr<WDDynamicData::RuntimeDataValidator> validator;
  std::optional<JsonView> dynamicData;
  std::unique_ptr<Wendrel::ConfigurationConsolidator> batch;
};

Service service;
Wendrel::Logger logger("WDDynamicData");

JsonView ParseDictionary(std::string_view text, std::string_view name) {
  JsonView dictionary = JsonView::Parse(text, name);
  if (!dictionary.IsObject()) dictionary.Fail("expected an object");
  return dictionary;
}

bool StandsForNothing(std::string_view url) {
  // Letter case does not matter: "None" and an address ending in "/Empty.json" are both skipped.
  const std::string lower = ToLowerAscii(url);
  return lower == "none" || lower.ends_with("/empty.json");
}

}  // namespace

void WDDynamicData::Initialize(std::shared_ptr<RuntimeDataValidator> validator) {
  // The validator must be in place before GetDynamicData, which may check the cached configuration
  // with it.
  service.validator = std::move(validator);
  service.remoteConfigurationEnabled = true;
  OnRemoteResourcesChanged();
  GetDynamicData();
}

void WDDynamicData::Reset() { service = {}; }

void WDDynamicData::RefreshDynamicData() {
  if (service.remoteConfigurationEnabled) OnRemoteResourcesChanged();
}

JsonView WDDynamicData::GetDynamicData() {
  // What is found is held in memory until a valid download or Reset clears it, so the file is not
  // read on each call.
  if (!service.dynamicData && service.remoteConfigurationEnabled) service.dynamicData = ReadCache();
  if (service.dynamicData) return *service.dynamicData;
  // Before the static data has been loaded there is no default yet, and nothing to hold on to.
  JsonView builtIn = GetDefaultDynamicData();
  if (builtIn.Size() > 0) service.dynamicData = builtIn;
  return builtIn;
}

JsonView WDDynamicData::GetDefaultDynamicData() {
  try {
    const std::string& text = GameData::GetBaseDynamicData();
    if (!text.empty()) return ParseDictionary(text, BuiltInName);
  } catch (const std::exception& error) {
    logger.Exception(error);
  }
  return {Json::object(), BuiltInName};
}

bool WDDynamicData::IsValidDynamicData(const JsonView& dynamicData) {
  // Without a validator every configuration counts as valid.
  return !service.validator || service.validator->IsDataValid(dynamicData, GetDefaultDynamicData());
}

std::optional<JsonView> WDDynamicData::ReadCache() {
  try {
    const std::string text = TextAssetCache::Read(CacheKey).value_or("");
    if (text.empty()) return std::nullopt;
    const JsonView cached = ParseDictionary(text, "the cached configuration");
    if (IsValidDynamicData(cached)) return cached;
    // A cached configuration can lack a key that the present default requires; it is deleted so
    // that it is not tried again.
    TextAssetCache::Delete(CacheKey);
  } catch (const std::exception& error) {
    logger.Exception(error);
  }
  return std::nullopt;
}

void WDDynamicData::OnRemoteResourcesChanged() {
  std::vector<std::string> urls;
  for (const auto& [name, values] : SYRemoteResources::Instance()->AllVars) {
    const auto url = values->find(SYRemoteResources::UrlKey);
    if (url == values->end() || StandsForNothing(url->second)) continue;
    // The same address twice would make all its keys look like conflicts, and the merge would
    // leave them out.
    if (std::ranges::find(urls, url->second) == urls.end()) urls.push_back(url->second);
  }
  // The consolidator calls back only after a reply, so an empty batch would achieve nothing. An
  // earlier batch is kept.
  if (urls.empty()) return;
  // Replacing the batch destroys the one before it.
  service.batch =
      std::make_unique<Wendrel::ConfigurationConsolidator>(std::move(urls), OnWebRequestComplete);
  service.batch->Consolidate();
}

void WDDynamicData::OnWebRequestComplete(const JsonView& dynamicData) {
  if (!IsValidDynamicData(dynamicData)) return;
  try {
    TextAssetCache::Write(dynamicData.Tree().dump(), CacheKey);
  } catch (const std::exception& error) {
    logger.Exception(error);
    // Without a cache file the new data could not be read back, so the current configuration stays
    // and nobody is told.
    return;
  }
  // Cleared before the event, so that a listener calling GetDynamicData does not get the old
  // configuration.
  service.dynamicData.reset();
  OnDataDownloaded.Raise(dynamicData);
}
