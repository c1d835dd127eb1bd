// The promo codes that the remote configuration lists. A listed code that the player has not used
// before is accepted once per player. The check runs on the device; no code is sent anywhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/JsonView.h"
#include "game/foundation/core/WDBehaviour.h"

class OfferCodeManager : public WDBehaviour {
 public:
  enum class CodeResult { SUCCESS = 0, FAIL_DOESNTEXIST = 1, FAIL_ALREADYUSED = 2 };

  static constexpr std::string_view ConfigKey = "offer_codes";
  static constexpr std::string_view ValidCodesList = "valid_codes";

  static inline Ref<OfferCodeManager> Instance;

  // A code that succeeds is recorded as used, in lower case.
  CodeResult CheckCode(std::string_view rawCode);

  // In lower case. A code once read stays valid for the rest of the run.
  std::vector<std::string> validCodes;

 private:
  void WDAwake() override;
  void OnDestroy() override;
  void ReadConfiguration(const JsonView& dynamicData);
};
