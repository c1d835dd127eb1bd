// The close finish: the race runs slow until the line, and ends with a flash.
#pragma once

#include "game/Engine.h"

class StalloryState : public Component {
 public:
  static inline Ref<StalloryState> Instance;
  static void Describe(Schema<StalloryState>& schema);

  void StateStart();
  void StateEnd();
  // The physics keeps its 50 steps a real second, each shorter.
  static constexpr float CLOSE_FINISH_TIME_SCALE = 0.15f;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _isActive = false;
};
