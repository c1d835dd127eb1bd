/*
 * Puts the gold or the original material on one slot of the mesh, at Start and again whenever the
 * barn refreshes its stable.
 */
#include "game/stable/barn/AwardItemMaterial.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Schema.h"
#include "game/data/player/UserDataManager.h"

COMPONENT(AwardItemMaterial) {
  FIELDS(MaterialIndex, OriginalMaterial, GoldMaterial, Type);
  HANDLERS(Refresh);
}

void AwardItemMaterial::Start() { Refresh(); }

void AwardItemMaterial::Refresh() {
  const Ref<MeshRenderer> renderer = GetObject().Get<MeshRenderer>();
  if (!UserDataManager::Instance || !UserDataManager::Instance->userData) return;
  // With two parts, indices 0 and 1 pass; others leave the mesh unchanged.
  if (!renderer || MaterialIndex < 0 ||
      MaterialIndex >= static_cast<int>(renderer->Parts().size())) {
    return;
  }
  renderer->SetMaterial(
      static_cast<size_t>(MaterialIndex),
      AwardItemManager::IsAwardItemEquipped(Type) ? GoldMaterial : OriginalMaterial);
}
