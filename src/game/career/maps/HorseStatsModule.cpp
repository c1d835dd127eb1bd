/*
 * Chooses between a horse's own icon and the locked one, by the region being viewed and the
 * horse's life stage.
 */
#include "game/career/maps/HorseStatsModule.h"

#include "engine/scene/Schema.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/Horse.h"

COMPONENT(HorseStatsModule) {
  OPTIONAL_FIELDS(HorseIcon, SpeedBox, AccelerationBox, StaminaBox, FinishBox);
}

void HorseStatsModule::SetData(const std::shared_ptr<Horse>& horse, int /*region*/,
                               const std::shared_ptr<Mission>& /*activeMission*/) {
  if (!HorseIcon) return;
  RegionDataManager* regions = RegionDataManager::Instance.get();
  // A missing manager counts as locked.
  const bool locked = !regions || regions->GetIsRegionLocked(regions->CUR_VIEWING_REGION);
  // The null test has to come before the life stage is read.
  if (locked || !horse || horse->lifeStage() != Horse::LifeStage::ADULT) {
    HorseIcon->SetLockedHorse();
  } else {
    HorseIcon->SetHorseIcon(horse);
  }
}
