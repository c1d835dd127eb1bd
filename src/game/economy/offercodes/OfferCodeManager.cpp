/*
 * Collects promo codes from the remote configuration and checks typed ones against them. The first
 * instance to wake reads the data at hand and then reads again after each download, adding to
 * validCodes each time. CheckCode writes an accepted code to the player, which is what refuses it
 * the next time; paying a reward is left to the caller.
 */
#include "game/economy/offercodes/OfferCodeManager.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "engine/text/Unicode.h"
#include "game/data/player/UserDataManager.h"
#include "game/foundation/config/WDDynamicData.h"
#include "game/foundation/core/Logger.h"

PLAIN_COMPONENT(OfferCodeManager);

namespace {

std::string Lowered(std::string_view code) { return engine::Unicode::ToLower(code, "en"); }

}  // namespace

void OfferCodeManager::WDAwake() {
  if (Instance) return;
  Instance = this;
  ReadConfiguration(WDDynamicData::GetDynamicData());
  WDDynamicData::OnDataDownloaded.Subscribe(
      this, [this](const JsonView& dynamicData) { ReadConfiguration(dynamicData); });
}

void OfferCodeManager::OnDestroy() {
  WDDynamicData::OnDataDownloaded.Unsubscribe(this);
  if (Instance == this) Instance = nullptr;
}

void OfferCodeManager::ReadConfiguration(const JsonView& dynamicData) {
  if (!dynamicData.IsObject() || !dynamicData.Has(ConfigKey)) {
    Logger::Warning("No offer_codes found.");
    return;
  }
  try {
    const JsonView lists = dynamicData[ConfigKey];
    if (!lists.Has(ValidCodesList)) return;
    // Read whole before any is taken, so that a damaged list adds nothing.
    std::vector<std::string> codes;
    for (const std::string& code : lists[ValidCodesList].AsList<std::string>()) {
      codes.push_back(Lowered(code));
    }
    // A repeated download appends the same codes again, which does not change what CheckCode
    // finds.
    validCodes.insert(validCodes.end(), codes.begin(), codes.end());
  } catch (const std::exception& e) {
    Logger::Exception(e);
  }
}

OfferCodeManager::CodeResult OfferCodeManager::CheckCode(std::string_view rawCode) {
  const std::string code = Lowered(rawCode);
  if (std::ranges::find(validCodes, code) == validCodes.end()) {
    return CodeResult::FAIL_DOESNTEXIST;
  }
  User& user = *UserDataManager::Instance->userData;
  // Stored codes are lowered as well, so one recorded in another case still counts as used.
  const bool isUsed = std::ranges::any_of(
      user.usedCodes(), [&](const std::string& used) { return Lowered(used) == code; });
  if (isUsed) return CodeResult::FAIL_ALREADYUSED;
  user.AddCode(code);
  return CodeResult::SUCCESS;
}
