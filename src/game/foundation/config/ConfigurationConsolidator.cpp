/*
 * Requests each address separately and gathers the replies until as many have come as there are
 * addresses. Successes and failures both pass through HandleRetrievedConfiguration, which counts
 * them under a lock. The last one merges what was gathered and calls back outside the lock.
 */
#include "game/foundation/config/ConfigurationConsolidator.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/foundation/core/Logger.h"
#include "game/foundation/core/WebApi.h"

namespace Wendrel {
namespace {

using engine::Json;
using engine::JsonView;

constexpr int NoRetries = 0;

Logger logger("ConfigurationConsolidator");

}  // namespace

ConfigurationConsolidator::ConfigurationConsolidator(std::vector<std::string> sourceUrls,
                                                     Callback onConsolidatedCallback)
    : _sourceUrls(std::move(sourceUrls)), _callback(std::move(onConsolidatedCallback)) {
  // A null callback is only logged. The downloads still run, and their result is then dropped.
  if (!_callback) logger.Error("Registered a null callback with Wendrel.ConfigurationConsolidator");
}

void ConfigurationConsolidator::Consolidate() {
  _numberOfDownloadsComplete = 0;
  _retrievedConfigurations.clear();
  _rootKeyRequestingResources.clear();
  // The loop walks a copy, since the last reply may arrive within Download and its callback may
  // destroy this object. With no addresses there is no reply, so no callback either.
  for (const std::string& url : std::vector(_sourceUrls)) Download(url);
}

void ConfigurationConsolidator::Download(const std::string& url) {
  const auto onSuccess = [this, url](const JsonView& document) {
    HandleRetrievedConfiguration(url, document);
  };
  const auto onFailure = [this, url] { HandleRetrievedConfiguration(url, std::nullopt); };
  try {
    Utils::WebApi::Get<JsonView>(url, this, onSuccess, onFailure, NoRetries);
  } catch (const std::exception& error) {
    // A request that throws must count as a reply too, or the total would not be reached.
    logger.Error(error.what());
    HandleRetrievedConfiguration(url, std::nullopt);
  }
}

void ConfigurationConsolidator::HandleRetrievedConfiguration(
    const std::string& sourceUrl, const std::optional<JsonView>& configuration) {
  std::unique_lock lock(_lockObj);
  ++_numberOfDownloadsComplete;
  if (configuration && configuration->IsObject()) {
    _retrievedConfigurations.push_back(*configuration);
    for (const auto& [key, value] : configuration->Members()) {
      _rootKeyRequestingResources[key].push_back(sourceUrl);
    }
  } else {
    logger.Error("Failed to download configuration from " + sourceUrl);
  }
  // With three addresses the third reply goes on from here, even if it is a failure.
  if (_numberOfDownloadsComplete < _sourceUrls.size()) return;

  const JsonView merged = Merge();
  // The callback may destroy this object, so it runs from a local copy and after the mutex is
  // released.
  const Callback callback = _callback;
  lock.unlock();
  if (callback) callback(merged);
}

JsonView ConfigurationConsolidator::Merge() const {
  for (const auto& [key, urls] : _rootKeyRequestingResources) {
    if (urls.size() < 2) continue;
    logger.Error(
        fmt::format("Detected conflicting values for config {} in {}", key, fmt::join(urls, ", ")));
  }
  Json merged = Json::object();
  for (const JsonView& document : _retrievedConfigurations) {
    for (const auto& [key, value] : document.Members()) {
      // A key's list holds one address for each document that carries it, so a size of 1 means no
      // conflict.
      if (_rootKeyRequestingResources.at(key).size() == 1) merged[key] = value.Tree();
    }
  }
  return {std::move(merged), "the downloaded configuration"};
}

}  // namespace Wendrel
