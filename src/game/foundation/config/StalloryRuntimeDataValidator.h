// Accepts a configuration that has every top-level key of the built-in one, but for a few that may
// be left out.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/config/WDDynamicData.h"

class StalloryRuntimeDataValidator : public WDDynamicData::RuntimeDataValidator {
 public:
  bool IsDataValid(const JsonView& dynamicData, const JsonView& defaultDynamicData) override;
  std::string GetInvalidDataErrorMessage() const override;

 private:
  std::vector<std::string> _missingKeys;
};
