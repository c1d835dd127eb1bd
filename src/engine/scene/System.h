// A part of the engine that works on many components at once: input, physics, tweens, animation,
// the renderer, the UI. A world has at most one of each, made when it is first asked for
// (`World::Current().Get<Physics>()`) and destroyed after the last object.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

// Where a picture goes: a GL framebuffer, already bound and cleared, and its size in pixels.
struct Surface {
  unsigned framebuffer = 0;
  Int2 size{0};
};

class System : public Referable {
 public:
  // Within each step below, systems take their turns in this order.
  enum class Order { Input, Platform, Physics, Tweens, Animation, Audio, Scene, Ui };

  explicit System(Order order) : _order(order) {}

 protected:
  // Before the pending starts: the place to deliver input and answers.
  virtual void BeginFrame() {}
  virtual void BeforeFixedSteps() {}
  // After the components' FixedUpdate.
  virtual void FixedStep() {}
  virtual void AfterFixedSteps() {}
  // After updates, routines and delayed calls.
  virtual void Animate() {}
  // After the late updates, whether or not the frame is drawn: the place for layout.
  virtual void Settle() {}
  // Not in every frame, and perhaps twice in one, so it must change nothing that the game can see.
  virtual void Draw(const Surface& /*surface*/) {}

 private:
  friend class World;
  Order _order;
};

}  // namespace engine
