// Any text may be a cache file, or the documents of a download, one to a line. What those merge
// into must come through the cache unchanged, and its records be read or refused.
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/base/ContentError.h"
#include "engine/base/Strings.h"
#include "game/foundation/config/ConfigurationConsolidator.h"
#include "game/foundation/config/StalloryRuntimeDataValidator.h"
#include "game/foundation/config/TextAssetCache.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/WebApi.h"

namespace {

void ReadRecords(const JsonView& merged) try {
  if (merged.Has("purchase_behaviour")) WDPurchaseBehaviour::FromJson(merged["purchase_behaviour"]);
  WDRuntime::GetRuntimeDateTime(WDRuntimeVars::FromJson(merged["runtime_vars"]).raceDealEndDate,
                                {});
} catch (const ContentError&) {
}

void Use(const JsonView& merged) {
  const JsonView cached = JsonView::Parse(merged.Tree().dump(), "cache");
  if (cached.Tree() != merged.Tree()) std::abort();
  if (!StalloryRuntimeDataValidator().IsDataValid(cached, merged)) std::abort();
  ReadRecords(cached);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TextAssetCache::OpenEnvelope(text);

  const auto bodies = Split(text, '\n');
  Wendrel::ConfigurationConsolidator batch(std::vector<std::string>(bodies.size()), Use);
  for (const std::string& body : bodies) {
    Wendrel::Utils::WebApi::HandleStandardJsonResponse<JsonView>(
        {}, {.body = body},
        [&](const JsonView& document) { batch.HandleRetrievedConfiguration("", document); },
        [&] { batch.HandleRetrievedConfiguration("", std::nullopt); });
  }
  return 0;
}
