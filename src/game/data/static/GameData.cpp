/*
 * Keeps one shared set of static tables that the first Initialize fixes, and throws when read
 * before it.
 */
#include "game/data/static/GameData.h"

#include <stdexcept>

void GameData::Initialize(std::shared_ptr<const StaticGameData> staticData) {
  if (!_staticGameData) _staticGameData = std::move(staticData);
}

const StaticGameData& GameData::Tables() {
  if (!_staticGameData) throw std::logic_error("The static game data has not been loaded");
  return *_staticGameData;
}
