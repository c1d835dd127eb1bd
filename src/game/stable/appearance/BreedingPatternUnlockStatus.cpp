/*
 * Fills one row from values its owner passes in. The label, sprite and lock object must all be
 * assigned before the setters are called.
 */
#include "game/stable/appearance/BreedingPatternUnlockStatus.h"

#include "engine/scene/Schema.h"

COMPONENT(BreedingPatternUnlockStatus) { FIELDS(Name, HorseTexture, LockedStatus); }

void BreedingPatternUnlockStatus::SetImage(std::string_view img) { HorseTexture->SetSprite(img); }

void BreedingPatternUnlockStatus::SetName(const LocalizedString& name) {
  Name->SetText(name.ToUpper());
}

void BreedingPatternUnlockStatus::SetLocked(bool isLocked) { LockedStatus->SetActive(isLocked); }
