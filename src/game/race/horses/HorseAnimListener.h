// Turns the end of each gallop and whip loop of a race horse's model into events that time the
// whip animation. Computer horses share one pair of events and the player's horse has its own; a
// whip burst shows the whip loop a random number of times before it is complete.
#pragma once

#include "engine/animation/Animator.h"
#include "game/Engine.h"
#include "game/foundation/core/WDEvent.h"

class HorseAnimListener : public Component {
 public:
  static void Describe(Schema<HorseAnimListener>& schema);

  // Called by the clips' events.
  void OnHorseRunLoop();
  void OnHorseWhipEnd();

  int NumWhips() const { return _numWhips; }
  int MaxWhips() const { return _maxWhips; }

 protected:
  explicit HorseAnimListener(int maxWhips) : _maxWhips(maxWhips) {}

  virtual Wendrel::Utils::Event& RunLoopEvent() const = 0;
  virtual Wendrel::Utils::Event& WhipCompleteEvent() const = 0;
  // The loops of the next burst.
  virtual int NextBurst() const = 0;

  Ref<Animator> _animation;

 private:
  void Start() override;

  int _numWhips = 0;
  int _maxWhips;
};

class CPUHorseAnimListener : public HorseAnimListener {
 public:
  static void Describe(Schema<CPUHorseAnimListener>& schema);
  static constexpr int FIRST_BURST = 15;
  static constexpr int MIN_BURST = 12;
  static constexpr int MAX_BURST = 20;

  static inline Wendrel::Utils::Event OnRunLoop;
  static inline Wendrel::Utils::Event OnWhipComplete;
  // Nothing to set up: the events exist from the start.
  static void CreateEvents() {}

  CPUHorseAnimListener() : HorseAnimListener(FIRST_BURST) {}

 private:
  Wendrel::Utils::Event& RunLoopEvent() const override { return OnRunLoop; }
  Wendrel::Utils::Event& WhipCompleteEvent() const override { return OnWhipComplete; }
  int NextBurst() const override;
};

class UserHorseAnimListener : public HorseAnimListener {
 public:
  static void Describe(Schema<UserHorseAnimListener>& schema);
  static constexpr int FIRST_BURST = 6;
  static constexpr int MIN_BURST = 3;
  static constexpr int MAX_BURST = 7;

  static inline Wendrel::Utils::Event OnRunLoop;
  static inline Wendrel::Utils::Event OnWhipComplete;
  static void CreateEvents() {}

  UserHorseAnimListener() : HorseAnimListener(FIRST_BURST) {}

 private:
  Wendrel::Utils::Event& RunLoopEvent() const override { return OnRunLoop; }
  Wendrel::Utils::Event& WhipCompleteEvent() const override { return OnWhipComplete; }
  int NextBurst() const override;
};
