// Turns a marker in the world, such as the "YOU" over the player's jockey, to face whichever race
// camera draws, and keeps it from shrinking below a share of the picture so that it can be found
// from a broadcast camera across the course. In a mirrored race it turns itself over, so that its
// text still reads the right way round.
#pragma once

#include "engine/render/Camera.h"
#include "game/Engine.h"

class RaceCameraFacing : public Component {
 public:
  static void Describe(Schema<RaceCameraFacing>& schema);

  // The live camera that draws the race's view nearest to a point; none while no camera draws.
  static Ref<Camera> DrawingCamera(Vec3 near);
  // How much larger than its own size something must be to cover at least `share` of the picture's
  // height, for a thing `height` high at `distance` from a camera of this field of view.
  static float GrowthFor(float share, float height, float distance, float fieldOfView);
  // Whether the race's view is shown mirrored.
  static bool IsViewMirrored();

  // The share of the picture's height that one unit of the object's own size covers at the least;
  // 0 lets it shrink with distance as anything else does.
  float MinViewShare = 0;
  // It never grows beyond this many times its own size.
  float MaxGrowth = 6;

 private:
  void Awake() override;
  void LateUpdate() override;

  Vec3 _ownScale{1};
};
