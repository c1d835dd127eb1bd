// The trackside boards: in a championship they carry the host country's name and flag; in any other
// race they are taken away.
#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/ui/WorldLabel.h"
#include "game/Engine.h"

class AdBoardHelper : public Component {
 public:
  static void Describe(Schema<AdBoardHelper>& schema);

  // The text key of a country's championship, such as "championshipfrance".
  static std::string ChampionshipKey(int region);

  std::vector<std::shared_ptr<Material>> FlagMaterials;
  // Each sits two levels below its board.
  std::vector<Ref<WorldLabel>> TextMeshes;

 private:
  void Awake() override;
};
