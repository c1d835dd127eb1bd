// The remote configuration: one JSON object with a member for each of its readers. It is the last
// download that proved valid, or else the one built into the game.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/JsonView.h"
#include "game/Engine.h"
#include "game/foundation/core/WDEvent.h"

class WDDynamicData {
 public:
  class RuntimeDataValidator {
   public:
    virtual ~RuntimeDataValidator() = default;
    virtual bool IsDataValid(const JsonView& dynamicData, const JsonView& defaultDynamicData) = 0;
    virtual std::string GetInvalidDataErrorMessage() const = 0;
  };

  static constexpr std::string_view CacheKey = "trashstash";
  // Only the presence of the top-level keys has been checked: a reader must expect anything there.
  static inline Wendrel::Utils::WDEvent<const JsonView&> OnDataDownloaded;

  static void Initialize(std::shared_ptr<RuntimeDataValidator> validator);
  // Back to before Initialize. A download under way is dropped.
  static void Reset();
  static void RefreshDynamicData();

  // Both are empty objects when the built-in configuration is needed, and is missing or broken.
  static JsonView GetDynamicData();
  static JsonView GetDefaultDynamicData();
  static bool IsValidDynamicData(const JsonView& dynamicData);

 private:
  static void OnRemoteResourcesChanged();
  static void OnWebRequestComplete(const JsonView& dynamicData);
  static std::optional<JsonView> ReadCache();
};
