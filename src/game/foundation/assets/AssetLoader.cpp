#include "game/foundation/assets/AssetLoader.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/foundation/core/Logger.h"

namespace WDCore::AssetLoader {

bool EndWithValidSuffix(std::string_view assetPath, const Suffixes& validSuffixes) {
  return std::any_of(validSuffixes.begin(), validSuffixes.end(),
                     [&](auto suffix) { return assetPath.ends_with(suffix); });
}

std::vector<std::string> BundleCandidates(std::string_view assetPath,
                                          const Suffixes& validSuffixes) {
  const bool isComplete = validSuffixes.empty() || EndWithValidSuffix(assetPath, validSuffixes);
  std::vector<std::string> candidates;
  for (const std::string_view suffix : isComplete ? Suffixes{""} : validSuffixes) {
    candidates.push_back(fmt::format("Assets/AssetBundles/data/Main/{}{}", assetPath, suffix));
  }
  return candidates;
}

void WarnOfMissingAsset(std::string_view assetPath) {
  static const Wendrel::Logger logger("AssetLoader");
  logger.Warning(
      fmt::format("Could not find asset {} in any bundle or Resources folder!", assetPath));
}

}  // namespace WDCore::AssetLoader
