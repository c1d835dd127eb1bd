/*
 * Fills a grid cell from one sprite name, which also becomes the object's name, so that a tap can
 * log which cell it was.
 */
#include "game/ui/widgets/CollectibleButton.h"

#include "engine/scene/Schema.h"
#include "game/foundation/core/Logger.h"

COMPONENT(CollectibleButton) {
  FIELDS(ColIcon, ColLabel, IsActive);
  HANDLERS(OnButtonClicked);
}

void CollectibleButton::Initialize(const std::string& name) {
  GetObject().SetName(name);
  ColIcon->SetSprite(name);
  ColLabel->SetText("0/1");
}

void CollectibleButton::OnButtonClicked() { Logger::Debug(GetObject().Name() + " clicked"); }
