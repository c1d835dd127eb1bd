/*
 * Acts when another horse's front box enters this rear box, and passes each horse's controller the
 * lane number of the other.
 */
#include "game/race/track/LaneTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "game/race/horses/HorseController.h"

COMPONENT(LaneTrigger) { FIELDS(isFrontOfHorse); }

namespace {

// Both boxes sit two levels below their horse's controller.
Ref<HorseController> ControllerAbove(const Object& trigger) {
  const Ref<Object> parent = trigger.Parent();
  const Ref<Object> horse = parent ? parent->Parent() : nullptr;
  return horse ? horse->Get<HorseController>() : nullptr;
}

}  // namespace

void LaneTrigger::OnTriggerEnter(Collider& other) {
  // Only the rear box answers, so one touch is not handled from both sides.
  if (isFrontOfHorse) return;
  const Ref<LaneTrigger> front = other.GetObject().Get<LaneTrigger>();
  if (!front || !front->isFrontOfHorse) return;
  const Ref<HorseController> mine = ControllerAbove(GetObject());
  const Ref<HorseController> theirs = ControllerAbove(other.GetObject());
  // A horse's own front and rear boxes can meet too.
  if (!mine || !theirs || mine == theirs) return;
  mine->ChangeLane(theirs->laneNumber);
  theirs->ChangeLane(mine->laneNumber);
}
