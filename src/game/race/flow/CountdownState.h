// The start tap: every horse is put into its gate and the countdown screen opens.
#pragma once

#include "game/Engine.h"

class CountdownState : public Component {
 public:
  static inline Ref<CountdownState> Instance;
  static void Describe(Schema<CountdownState>& schema);

  void StateStart();
  void StateEnd();
  bool IsStateActive() const { return _isActive; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _isActive = false;
};
