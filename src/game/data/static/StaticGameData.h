// The asset "Data/staticgamedata": the text of each of the game's tables. Its file names the text
// asset that holds each.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

struct StaticGameData {
  static constexpr std::string_view AssetPath = "Data/staticgamedata";
  static constexpr std::array Extensions{".json"};
  static std::shared_ptr<StaticGameData> Decode(std::string_view bytes, const std::string& file);

  std::string HORSE_DATA;
  std::string HORSE_NAMES;
  std::string HORSE_TEXTURES;
  std::string JOCKEY_NAMES;
  std::string TRAINING_ACTIVITY_DATA;
  std::string UPGRADE_DATA;
  std::string MYSTERYBOX_DATA;
  std::string MISSION_DATA;
  std::string BASE_DYNAMIC_DATA;
  std::string DEBUG_RACE_SIM_DATA;
};
