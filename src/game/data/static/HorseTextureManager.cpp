/*
 * Sorts the lines of one text into eight lists of texture names, by category, and draws rivals'
 * shirts from two of them. A draw works on its own copy of a list, so the lists stay whole from
 * one race to the next.
 */
#include "game/data/static/HorseTextureManager.h"

#include "game/data/player/UserHorseManager.h"
#include "game/data/static/RandomPick.h"
#include "game/data/static/TextTable.h"

namespace {

HorseTextureManager::Shirts PickShirts(HorseTextureManager::Names pool) {
  // Without an active horse nothing is set aside.
  if (const auto own = UserHorseManager::GetActiveHorse()) std::erase(pool, own->jockeycolor());
  HorseTextureManager::Shirts shirts;
  // Each draw shrinks the pool: with three names left, the last two of the five shirts are empty
  // strings.
  for (std::string& shirt : shirts) shirt = TakeAtRandom(pool);
  return shirts;
}

}  // namespace

void HorseTextureManager::Initialize(std::string_view horseTexturesData) {
  if (!Instance) Instance = std::make_shared<HorseTextureManager>(horseTexturesData);
}

HorseTextureManager::HorseTextureManager(std::string_view horseTexturesData) {
  const Categories keysToMine{
      {"Horse", &horseTextures},
      {"Jockey_Face", &faceTextures},
      {"Mane", &maneTextures},
      {"Saddle_Cape", &saddleTextures},
      {"Shirt", &shirtTextures},
      {"Tail", &tailTextures},
      {"Horse_Hybrid", &hybridHorseTextures},
      {"ChampionshipShirt", &championshipShirtTextures},
  };
  BuildAssetListFromDirectory(horseTexturesData, keysToMine);
}

void HorseTextureManager::BuildAssetListFromDirectory(std::string_view data,
                                                      const Categories& keysToMine) {
  // The whole key must match, so "Horse" does not pick up the "Horse_Hybrid" lines.
  for (const auto& [category, names] : keysToMine) *names = TextTable::ValuesOf(category, data);
}

HorseTextureManager::Shirts HorseTextureManager::GetShirtsForCPUHorses() const {
  return PickShirts(shirtTextures);
}

HorseTextureManager::Shirts HorseTextureManager::GetChampionshipShirtsForCPUHorses() const {
  return PickShirts(championshipShirtTextures);
}

HorseTextureManager::Shirts HorseTextureManager::GetShirtsForFakeOnlineHorses() const {
  Names pool = championshipShirtTextures;
  // A name in both lists is twice as likely to be drawn, but one draw removes both entries.
  pool.insert(pool.end(), shirtTextures.begin(), shirtTextures.end());
  return PickShirts(std::move(pool));
}
