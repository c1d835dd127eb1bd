// For an object that is moved in fixed steps, which come less often than frames. Within the steps
// it stands where they left it; for the rest of the frame, and so for cameras that follow it, it
// stands between its last two poses. What is set outside a step takes effect at once.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class SmoothMotion : public Component {
 private:
  friend class Physics;

  // Relative to the parent.
  struct Pose {
    Vec3 position{0};
    Quat rotation = NoRotation;
  };

  void OnEnable() override;
  void OnDisable() override;

  void ReturnToTruePose();
  void NoteStep();
  void ShowPoseBetweenSteps();

  void AdoptChanges();
  void Place(const Pose& pose);
  Pose ObjectPose() const;

  Pose _previous;
  Pose _latest;
  // What this component last saw or set, by which it tells what others have set.
  Pose _known;
};

}  // namespace engine
