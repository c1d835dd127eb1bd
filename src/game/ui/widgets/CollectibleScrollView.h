// A grid of the collectibles of one atlas, three to a row and at most twelve.
#pragma once

#include <string>

#include "game/Engine.h"

class CollectibleScrollView : public Component {
 public:
  static void Describe(Schema<CollectibleScrollView>& schema);

  static constexpr int MaxCells = 12;
  static constexpr int Columns = 3;
  static constexpr float ColumnStep = 134;
  static constexpr float FirstRowY = 136;
  static constexpr float RowStep = 136;

  Ref<Object> CollectibleButtonPrefab;
  Ref<Object> Container;
  // The name of the sprite atlas.
  std::string CollectibleAtlas;

 private:
  void Awake() override;
};
