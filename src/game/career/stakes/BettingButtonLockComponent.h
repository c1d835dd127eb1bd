// The lock over the all-in wager while it cools down after being paid: it shows the time left and
// stands between the player and the button until the stored moment has passed.
#pragma once

#include "engine/ui/Label.h"
#include "game/Engine.h"
#include "game/foundation/core/DateTime.h"
#include "game/foundation/core/TimeSpan.h"

class BettingButtonLockComponent : public Component {
 public:
  static void Describe(Schema<BettingButtonLockComponent>& schema);

  static constexpr float RefreshSeconds = 1;

  // Reads the stored end of the cooldown; the lock shows only while it lies ahead.
  void Init();
  bool IsLocked() const { return _isActive; }

  Ref<Label> TimerLabel;

 private:
  void Update() override;
  void Refresh();

  float _elapsed = RefreshSeconds;
  bool _isActive = false;
  Wendrel::Utils::DateTime _cooldownExpiration;
  TimeSpan _expireSpan;
};
