// The trigger on the wheel's stopper: it remembers the last peg that passed under it, which names
// the prize won, and flicks the stopper's flap at each peg with a click.
#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "game/Engine.h"

class StopperTrigger : public Component {
 public:
  static void Describe(Schema<StopperTrigger>& schema);

  static constexpr std::string_view PegName = "PegCollider";
  static constexpr float FlickDegrees = 14;
  static constexpr float FlickTime = 0.09f;

  Ref<Object> GetLastCollider() const { return lastCollider; }
  void SetPhysics(bool enabled) { useRealPhysics = enabled; }
  void Reset() {}

  Ref<Object> lastCollider;
  bool useRealPhysics = false;
  // What swings as a peg passes, and the click it makes; both may be left out.
  Ref<Object> Flap;
  Ref<AudioSource> ClickSource;

 private:
  void OnTriggerEnter(Collider& other) override;
};
