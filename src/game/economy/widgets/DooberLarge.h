// One coin of a shower of rewards: it pops up where it was placed, arcs to one side, falls off the
// screen and is destroyed. Callers make many copies under one parent and launch each.
#pragma once

#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/economy/widgets/CurrencyRewardIcon.h"

class DooberLarge : public Component {
 public:
  static constexpr float MaxDelay = 0.75f;
  static constexpr float GrowTime = 0.25f;
  static constexpr float DriftTime = 1.5f;
  static constexpr float RiseTime = 0.5f;
  static constexpr float FallTime = 1;
  static constexpr float ShrinkTime = 0.25f;

  void Animate(CurrencyRewardIcon::RewardType type);
  void Reset();
  void Fall();
  void Finish();
  void DestroyDoober();

  // The rise of the flight under way.
  int hieght = 0;

 private:
  void Awake() override;
  void Start() override;
  void KeepSpawnPosition();

  Ref<Sprite> _dooberImage;
  Vec3 _spawnPosition{0};
  bool _hasSpawnPosition = false;
  bool _isFlying = false;
};
