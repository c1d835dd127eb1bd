#include "game/stable/barn/AwardItemMaterial.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Schema.h"
#include "game/data/player/UserDataManager.h"
#include "game/foundation/core/Logger.h"

COMPONENT(AwardItemMaterial) {
  FIELDS(MaterialIndex, OriginalMaterial, GoldMaterial, Type);
  HANDLERS(Refresh);
}

void AwardItemMaterial::Start() { Refresh(); }

void AwardItemMaterial::Refresh() {
  const Ref<MeshRenderer> renderer = GetObject().Get<MeshRenderer>();
  if (!UserDataManager::Instance || !UserDataManager::Instance->userData) return;
  if (!renderer || MaterialIndex < 0 ||
      MaterialIndex >= static_cast<int>(renderer->Parts().size())) {
    return;
  }
  // The models give each piece of tack a renderer of its own, with one material.
  if (renderer->Parts().size() > 1) {
    Logger::Warning("AwardItemMaterial needs a piece of tack with a renderer of its own");
    return;
  }
  renderer->SetMaterial(AwardItemManager::IsAwardItemEquipped(Type) ? GoldMaterial
                                                                    : OriginalMaterial);
}
