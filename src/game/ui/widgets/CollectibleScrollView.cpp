/*
 * Builds the grid once, on waking: a copy of the prefab for each sprite of the atlas, up to
 * MaxCells, placed by hand and named after its sprite.
 */
#include "game/ui/widgets/CollectibleScrollView.h"

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/ui/widgets/CollectibleButton.h"

COMPONENT(CollectibleScrollView) { FIELDS(CollectibleButtonPrefab, Container, CollectibleAtlas); }

void CollectibleScrollView::Awake() {
  const auto names = SpriteAtlas::SpritesOf(CollectibleAtlas);
  const int count = std::min(static_cast<int>(names.size()), MaxCells);
  for (int i = 0; i < count; ++i) {
    const Ref<Object> cell = Instantiate(CollectibleButtonPrefab, Container);
    // Subtracting 1 centres three columns on x = 0. The fifth cell, i = 4, is in column 1 and row
    // 1, so it lands at x = 0, y = 136 - 136 = 0.
    const float x = (i % Columns - 1) * ColumnStep;
    const float y = FirstRowY - static_cast<float>(i / Columns) * RowStep;
    cell->SetLocalPosition({x, y, 0});
    cell->SetLocalScale(1);
    cell->SetActive(true);
    if (const auto button = cell->Get<CollectibleButton>()) button->Initialize(names[i]);
  }
}
