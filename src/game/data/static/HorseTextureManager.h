// The names of the textures that dress a horse and its jockey, and the silks of a race's rivals.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class HorseTextureManager {
 public:
  using Names = std::vector<std::string>;
  using Shirts = std::array<std::string, 5>;

  static inline std::shared_ptr<HorseTextureManager> Instance;

  static void Initialize(std::string_view horseTexturesData);
  explicit HorseTextureManager(std::string_view horseTexturesData);

  // All differ from each other and from the player's. Slots stay empty when the pool runs out.
  Shirts GetShirtsForCPUHorses() const;
  Shirts GetChampionshipShirtsForCPUHorses() const;
  Shirts GetShirtsForFakeOnlineHorses() const;

  Names horseTextures;
  Names faceTextures;
  Names maneTextures;
  Names saddleTextures;
  Names shirtTextures;
  Names tailTextures;
  Names hybridHorseTextures;
  Names championshipShirtTextures;

 private:
  using Categories = std::vector<std::pair<std::string_view, Names*>>;

  static void BuildAssetListFromDirectory(std::string_view data, const Categories& keysToMine);
};
