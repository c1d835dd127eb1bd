/*
 * Hands the static data, the font config and the audio clips to their managers, loading each asset
 * as it is needed, all within Init.
 */
#include "game/foundation/startup/BootstrapStage1State.h"

#include "game/data/static/GameData.h"
#include "game/foundation/assets/AssetLoader.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/localisation/FontManager.h"

void BootstrapStage1State::Init() {
  GameData::Initialize(WDCore::AssetLoader::Load<const StaticGameData>(StaticGameData::AssetPath));
  FontManager::Initialize(
      WDCore::AssetLoader::Load<const FontManagerConfig>(FontManagerConfig::AssetPath));
  // Without an AudioManager the clip config is not even loaded.
  if (AudioManager::instance) {
    AudioManager::instance->ConfigureClips(
        WDCore::AssetLoader::Load<const AudioManagerConfig>(AudioManagerConfig::AssetPath));
  }
}
