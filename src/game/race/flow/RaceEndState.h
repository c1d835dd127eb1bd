// The brief results, as the winner crosses the line.
#pragma once

#include "game/Engine.h"

class RaceEndState : public Component {
 public:
  static inline Ref<RaceEndState> Instance;
  static void Describe(Schema<RaceEndState>& schema);

  void StateStart();
  void StateEnd();
  bool IsStateActive() const { return _isActive; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _isActive = false;
};
