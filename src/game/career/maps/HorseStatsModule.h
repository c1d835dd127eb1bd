// The horse of a race panel, shown black while its region is locked or the horse is not grown.
#pragma once

#include <memory>

#include "game/Engine.h"
#include "game/stable/appearance/HorseAppearanceIcon.h"

class Horse;
class Mission;

class HorseStatsModule : public Component {
 public:
  static void Describe(Schema<HorseStatsModule>& schema);

  // `region` is kept for the callers; the viewed region decides.
  void SetData(const std::shared_ptr<Horse>& horse, int region,
               const std::shared_ptr<Mission>& activeMission);

  Ref<HorseAppearanceIcon> HorseIcon;
  // Kept for the layouts; nothing reads them.
  Ref<Object> SpeedBox;
  Ref<Object> AccelerationBox;
  Ref<Object> StaminaBox;
  Ref<Object> FinishBox;
};
