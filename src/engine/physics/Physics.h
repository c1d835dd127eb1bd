// Tells colliders of their meetings after each fixed step, and finds what a ray hits. A collider is
// swept along the straight line from where the last step left it, whatever has moved it since; to
// put it elsewhere unnoticed, switch it off and on.
#pragma once

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/base/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/scene/System.h"

namespace engine {

class SmoothMotion;

struct RayHit {
  Ref<Collider> collider;
  float distance;
};

class Physics : public System {
 public:
  Physics() : System(Order::Physics) {}
  static Physics& Current();

  // The nearest live collider ahead, trigger or not. One that the ray starts in does not count.
  std::optional<RayHit> CastRay(const Ray& ray, Layers layers = {}) const;

 private:
  friend class Collider;
  friend class SmoothMotion;

  // A collider's way through one step.
  struct Travel {
    Collider* collider;
    Box from;
    Box to;
  };
  struct Crossing {
    float time;  // From 0 to 1 through the step.
    bool isEntry;
    Ref<Collider> first;
    Ref<Collider> second;
  };
  // In the order of _colliders.
  using Pair = std::pair<const Collider*, const Collider*>;

  void Add(Collider& collider);
  // Its contacts end without a word.
  void Remove(Collider& collider);

  void BeforeFixedSteps() override;
  void FixedStep() override;
  void AfterFixedSteps() override;

  static std::optional<Overlap> FindOverlap(const Travel& a, const Travel& b);
  void FindCrossings(const Travel& a, const Travel& b, std::vector<Crossing>& crossings) const;
  void Announce(const Crossing& crossing);
  static void Tell(Collider& collider, Collider& other, bool isEntry);

  // The live ones, in the order in which they were switched on.
  std::vector<Collider*> _colliders;
  std::vector<SmoothMotion*> _smoothed;
  std::set<Pair> _touching;
};

}  // namespace engine
