/*
 * Copies two sections of the configuration into typed records, at Awake and again on each
 * download. The sections are applied independently: one that is absent or broken is logged and
 * does not hold up the other.
 */
#include "game/foundation/config/WDRuntime.h"

#include <functional>

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "game/foundation/config/WDDynamicData.h"
#include "game/foundation/core/Logger.h"

using Wendrel::Utils::DateTime;

namespace {

void Apply(const JsonView& dictionary, std::string_view key,
           const std::function<void(const JsonView&)>& read) {
  if (!dictionary.Has(key)) {
    Logger::Warning(fmt::format("No {} found in OnDataDownloaded", key));
    return;
  }
  try {
    read(dictionary[key]);
  } catch (const std::exception& error) {
    Logger::Exception(error);
  }
}

}  // namespace

PLAIN_COMPONENT(WDRuntime);

void WDRuntime::Awake() {
  Instance = this;
  // Applies what is already there before subscribing, so the fields do not have to wait for a
  // download.
  OnDataDownloaded(WDDynamicData::GetDynamicData());
  WDDynamicData::OnDataDownloaded.Subscribe(this, &WDRuntime::OnDataDownloaded);
}

void WDRuntime::OnDataDownloaded(const JsonView& friendlyDictionary) {
  Apply(friendlyDictionary, "runtime_vars", [this](const JsonView& json) {
    // FromJson returns before the assignment, so a section that throws leaves the earlier
    // variables whole and IsReady as it was.
    Variables = WDRuntimeVars::FromJson(json);
    IsReady = true;
  });
  Apply(friendlyDictionary, "purchase_behaviour",
        [this](const JsonView& json) { PurchaseBehaviour = WDPurchaseBehaviour::FromJson(json); });
}

DateTime WDRuntime::GetRuntimeDateTime(std::string_view strVal, const DateTime& fallback) {
  return DateTime::TryParse(strVal).value_or(fallback);
}
