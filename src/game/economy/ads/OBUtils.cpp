/*
 * Reads the privacy page from the deployment at each call, and joins texts into one string, empty
 * for no texts.
 */
#include "game/economy/ads/OBUtils.h"

#include "platform/Platform.h"

namespace Ombrel::OBUtils {

std::string PrivacyPolicyURL() { return platform::Current().Deployment().Text("privacyUrl"); }

std::string PrintList(std::span<const std::string> inputArray) {
  std::string list;
  for (const std::string& text : inputArray) list += text + ",";
  return list;
}

}  // namespace Ombrel::OBUtils
