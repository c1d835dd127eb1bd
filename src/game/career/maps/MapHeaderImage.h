// The header of a race panel: the picture of its kind of race, and the flag of the country where
// that applies.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class MapHeaderImage : public Component {
 public:
  static void Describe(Schema<MapHeaderImage>& schema);

  void SetFlag(int idx);
  void SetImage(std::string_view raceType);

  Ref<Sprite> BG;
  Ref<Sprite> SubBG;
  Ref<Sprite> Flag;
  bool isNewSize = false;
  std::string CircuitSpriteName = "RacePanelImage";
  std::string OnlineStakesSpriteName = "OnlineStakesRacePanelImage";
  std::string MajorSpriteName = "MajorRacePanelImage";
  std::string ChampionSpriteName = "ChampionRaceHeader";

 private:
  void Awake() override;
};
