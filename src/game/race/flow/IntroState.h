// The race's intro: the black fades away, the intro screen opens and the horses walk to their
// gates. A race the other way round is mirrored here.
#pragma once

#include "game/Engine.h"

class IntroState : public Component {
 public:
  static inline Ref<IntroState> Instance;
  static void Describe(Schema<IntroState>& schema);

  void StateStart();
  void StateEnd();
  bool IsStateActive() const { return _isActive; }
  // Arms the finish line for a sprint; a full race starts with it disarmed.
  void SetupRaceLength();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _isActive = false;
};
