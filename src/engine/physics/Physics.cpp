/*
 * Finds what a ray hits, and which colliders began or stopped touching during a fixed step.
 * FixedStep sweeps each collider's box from its last place to its present one, gathers the
 * crossings of all pairs, sorts them by time and only then tells the components. _touching
 * remembers the pairs in contact from step to step, and _lastBox where each sweep starts.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/SmoothMotion.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Asked anew at each step, so a changed layer or trigger flag also ends a touch that has begun.
bool CanMeet(const Collider& a, const Collider& b) {
  return (a.isTrigger || b.isTrigger) && &a.GetObject() != &b.GetObject() &&
         a.meets.Has(b.GetObject().Layer()) && b.meets.Has(a.GetObject().Layer());
}

}  // namespace

Physics& Physics::Current() { return World::Current().Get<Physics>(); }

std::optional<RayHit> Physics::CastRay(const Ray& ray, Layers layers) const {
  std::optional<RayHit> nearest;
  for (Collider* collider : _colliders) {
    if (!layers.Has(collider->GetObject().Layer())) continue;
    const Box box = collider->WorldBox();
    // A box without size is a point, and as the direction has length 1, the overlap begins at the
    // distance to the hit.
    const auto overlap = Box{ray.origin, box.rotation}.Sweep(ray.direction, box);
    // A negative begin means that the box lies behind the origin or around it; neither is a hit.
    if (overlap && overlap->begin >= 0 && (!nearest || overlap->begin < nearest->distance)) {
      nearest = {collider, overlap->begin};
    }
  }
  return nearest;
}

void Physics::Add(Collider& collider) { _colliders.push_back(&collider); }

void Physics::Remove(Collider& collider) {
  std::erase(_colliders, &collider);
  // The pairs go without an OnTriggerExit. Once switched on again, the collider enters anew.
  std::erase_if(_touching,
                [&](Pair pair) { return pair.first == &collider || pair.second == &collider; });
}

void Physics::BeforeFixedSteps() {
  for (SmoothMotion* motion : _smoothed) motion->ReturnToTruePose();
  // Not on waking, when whoever made a collider may not have placed it yet.
  for (Collider* collider : _colliders) {
    // A box that is already there stays, so movement since the last step is still swept.
    if (!collider->_lastBox) collider->_lastBox = collider->WorldBox();
  }
}

void Physics::FixedStep() {
  for (SmoothMotion* motion : _smoothed) motion->NoteStep();

  std::vector<Travel> travels;
  for (Collider* collider : _colliders) {
    const Box now = collider->WorldBox();
    // Without a last box the sweep starts and ends at the present place.
    travels.push_back({collider, std::exchange(collider->_lastBox, now).value_or(now), now});
  }
  std::vector<Crossing> crossings;
  // Each pair comes up once, the collider that was added earlier first. _touching finds a pair
  // again only because that order holds.
  for (auto a = travels.begin(); a != travels.end(); ++a) {
    for (auto b = a + 1; b != travels.end(); ++b) FindCrossings(*a, *b, crossings);
  }
  // Stable, so that an entry stays ahead of its own exit when both have the same time.
  std::stable_sort(crossings.begin(), crossings.end(),
                   [](const Crossing& a, const Crossing& b) { return a.time < b.time; });
  // Handlers first run here, when the loops over _colliders are done, since they may switch
  // colliders on or off.
  for (const Crossing& crossing : crossings) Announce(crossing);
}

void Physics::AfterFixedSteps() {
  for (SmoothMotion* motion : _smoothed) motion->ShowPoseBetweenSteps();
}

std::optional<Overlap> Physics::FindOverlap(const Travel& a, const Travel& b) {
  if (!CanMeet(*a.collider, *b.collider)) return std::nullopt;
  // Seen from the larger box, whose turning is then allowed for; the smaller's matters less.
  const bool isLarger = glm::length(a.to.halfSize) > glm::length(b.to.halfSize);
  const Travel& large = isLarger ? a : b;
  const Travel& small = isLarger ? b : a;
  const Vec3 start = small.from.RelativeTo(large.from).centre;
  Box box = small.to.RelativeTo(large.to);
  // Puts the box back at its start but keeps its final rotation. The motion spans the step, so 0
  // is the step's beginning and 1 its end.
  const Vec3 motion = std::exchange(box.centre, start) - start;
  return box.Sweep(motion, {.halfSize = large.to.halfSize});
}

void Physics::FindCrossings(const Travel& a, const Travel& b,
                            std::vector<Crossing>& crossings) const {
  const auto add = [&](float time, bool isEntry) {
    // Boxes that overlap without relative motion begin at the lowest float, which becomes 0.
    crossings.push_back({Clamp01(time), isEntry, a.collider, b.collider});
  };
  const std::optional<Overlap> overlap = FindOverlap(a, b);
  const bool endsTouching = overlap && overlap->begin <= 1 && overlap->end >= 1;
  if (_touching.contains({a.collider, b.collider})) {
    // No overlap at all, as after a change of layer, ends the touch at the start of the step.
    if (!endsTouching) add(overlap ? overlap->end : 0, false);
    return;
  }
  // A box that has just left may seem to start inside again once it has turned a little, so a
  // passage counts only when its middle is still to come.
  const bool passes = overlap && overlap->begin + overlap->end >= 0 && overlap->end < 1;
  // An overlap from 0.2 to 0.6 enters and leaves within the step; one from -0.5 to 0.1 has its
  // middle behind it and adds nothing.
  if (endsTouching || passes) add(overlap->begin, true);
  if (passes) add(overlap->end, false);
}

void Physics::Announce(const Crossing& crossing) {
  // An earlier crossing of this step may have switched either off, and even on again.
  if (!crossing.first->_lastBox || !crossing.second->_lastBox) return;
  const Pair pair{crossing.first.Get(), crossing.second.Get()};
  // The set changes before anyone is told, so if a handler switches a collider off, Remove finds
  // the pair up to date.
  if (crossing.isEntry) {
    _touching.insert(pair);
  } else if (_touching.erase(pair) == 0) {
    return;
  }
  Tell(*crossing.first, *crossing.second, crossing.isEntry);
  Tell(*crossing.second, *crossing.first, crossing.isEntry);
}

void Physics::Tell(Collider& collider, Collider& other, bool isEntry) {
  // By index, since a handler may add a component.
  const auto& components = collider.GetObject().Components();
  // The count is taken beforehand, so a component added by a handler does not hear of this
  // crossing.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    if (!component.IsLive()) continue;
    // Caught for each component, so that one failure does not keep the others from hearing.
    try {
      isEntry ? component.OnTriggerEnter(other) : component.OnTriggerExit(other);
    } catch (const std::exception& exception) {
      component.Report(exception);
    }
  }
}

}  // namespace engine
