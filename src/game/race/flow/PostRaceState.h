// The full results.
#pragma once

#include "game/Engine.h"

class PostRaceState : public Component {
 public:
  static inline Ref<PostRaceState> Instance;
  static void Describe(Schema<PostRaceState>& schema);

  void StateStart();
  void StateEnd();
  bool IsStateActive() const { return _isActive; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _isActive = false;
};
