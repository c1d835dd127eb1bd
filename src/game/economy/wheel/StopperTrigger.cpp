/*
 * Records the last peg touched and answers each newly reached peg with one swing of the flap and a
 * click, ignoring colliders that are not pegs.
 */
#include "game/economy/wheel/StopperTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/audio/AudioManager.h"

COMPONENT(StopperTrigger) {
  FIELDS(useRealPhysics);
  OPTIONAL_FIELDS(Flap, ClickSource);
}

void StopperTrigger::OnTriggerEnter(Collider& other) {
  Object& peg = other.GetObject();
  if (peg.Name().find(PegName) == std::string::npos) return;
  if (lastCollider && lastCollider.Get() == &peg) return;
  lastCollider = peg;
  if (Flap) {
    Tweens::Kill(Flap);
    // Back to the unturned pose first, so a swing cut short doesn't become the next one's start.
    Flap->SetLocalRotation(Quat(1, 0, 0, 0));
    Tweens::RotateLocal(Flap, {0, 0, FlickDegrees}, FlickTime)
        .SetLoops(2, LoopType::Yoyo)
        .SetEase(Ease::OutSine);
  }
  if (ClickSource && AudioManager::AreSfxEnabled()) ClickSource->Play();
}
