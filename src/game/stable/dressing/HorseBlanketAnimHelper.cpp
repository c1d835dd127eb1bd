/*
 * Switches the blanket on, puts the texture on the renderer's own material, then shows the first
 * child and moves it to the winners circle's layer.
 */
#include "game/stable/dressing/HorseBlanketAnimHelper.h"

#include "engine/scene/Schema.h"
#include "game/foundation/core/WDUtils.h"

COMPONENT(HorseBlanketAnimHelper) { OPTIONAL_FIELDS(BlanketRenderer); }

void HorseBlanketAnimHelper::Show(std::shared_ptr<Texture> blanketTexture) {
  GetObject().SetActive(true);
  if (BlanketRenderer && BlanketRenderer->SharedMaterial()) {
    BlanketRenderer->OwnMaterial().mainTexture = std::move(blanketTexture);
  }
  // Without a child the texture alone is set.
  if (GetObject().ChildCount() > 0) {
    Object& first = GetObject().Child(0);
    first.SetActive(true);
    WDUtils::ChangeLayerOnObjectAndChildren(first, "WinnersCircle");
  }
}
