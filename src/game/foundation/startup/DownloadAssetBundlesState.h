// Downloads the asset bundles that start-up needs, and tells how far it has got. The list is empty:
// everything the game needs ships with it.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/core/StateMachine.h"
#include "game/foundation/core/WDEvent.h"

class DownloadAssetBundlesState : public State {
 public:
  void Init() override;
  // Every download starts again, from 0 %.
  void Reset() override;
  // Throws an AssetBundleDownloadFailedException when a download has failed.
  bool Update() override;

  std::vector<std::string> assetBundleNames;
  unsigned downloadProgress = 0;  // In per cent, the last reported.
  Wendrel::Utils::WDEvent<unsigned> OnDownloadProgress;
};
