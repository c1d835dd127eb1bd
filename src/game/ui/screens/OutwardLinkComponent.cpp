/*
 * Looks up a web address in the deployment settings by key and hands it to the device. HasAddress
 * and Open go through the same lookup, so they agree on whether a key has an address.
 */
#include "game/ui/screens/OutwardLinkComponent.h"

#include <stdexcept>

#include "engine/scene/Schema.h"
#include "game/foundation/core/Logger.h"
#include "platform/Platform.h"

namespace {

Wendrel::Logger logger("OutwardLinkComponent");

std::string AddressOf(std::string_view settingKey) {
  return platform::Current().Deployment().Text(settingKey);
}

}  // namespace

COMPONENT(OutwardLinkComponent) { FIELDS(settingKey); }

bool OutwardLinkComponent::HasAddress(std::string_view settingKey) {
  return !AddressOf(settingKey).empty();
}

bool OutwardLinkComponent::Open(std::string_view settingKey) {
  const std::string address = AddressOf(settingKey);
  if (address.empty()) {
    logger.Warning("No address is set for " + std::string(settingKey));
    return false;
  }
  // The device takes web and mail addresses only, so a setting cannot start a program.
  return platform::Current().Device().OpenUrl(address);
}

void OutwardLinkComponent::Awake() {
  if (!HasAddress(settingKey)) GetObject().SetActive(false);
}

// A missing key is an error, unlike a key without an address, which merely hides the object in
// Awake.
void OutwardLinkComponent::Validate() const {
  if (settingKey.empty()) throw std::runtime_error("settingKey names no deployment setting");
}
