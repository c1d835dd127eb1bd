// Base of the managers that start-up waits for: it remembers that they have woken and started. A
// step that throws has not happened.
#pragma once

#include "game/Engine.h"

class WDBehaviour : public Component {
 public:
  bool IsAwake() const { return _isAwake; }
  bool IsStarted() const { return _isStarted; }

 protected:
  virtual void WDAwake() {}
  virtual void WDStart() {}

 private:
  void Awake() final {
    WDAwake();
    _isAwake = true;
  }
  void Start() final {
    WDStart();
    _isStarted = true;
  }

  bool _isAwake = false;
  bool _isStarted = false;
};
