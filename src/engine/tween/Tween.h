// A handle to a value that changes over time; Tweens.h makes them. A tween takes its start value
// when its delay is over, and is dropped with its target. The handle is safe to keep: once the
// tween has ended, calls on it do nothing. It can be awaited.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {

class RunningTween;

// Yoyo plays every other pass backwards; Incremental starts each pass where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };
ENUM_NAMES(LoopType, Restart, Yoyo, Incremental)

class Tween {
 public:
  static constexpr int Forever = -1;

  Tween() = default;
  explicit Tween(Ref<RunningTween> tween) : _tween(std::move(tween)) {}

  // Out-quad unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // `passes` counts the first one too.
  Tween SetLoops(int passes, LoopType type = LoopType::Restart) const;
  // Values are rounded to whole numbers.
  Tween SetSnapping() const;
  // It counts real time, and so goes on while the game stands still.
  Tween SetUnscaled() const;
  // The end value is added to the start value.
  Tween SetRelative() const;
  Tween SetId(std::string id) const;

  // A callback is dropped when its owner is gone, and when the tween is killed.
  Tween OnStart(Owner owner, std::function<void()> action) const;
  Tween OnUpdate(Owner owner, std::function<void()> action) const;
  // After each pass.
  Tween OnLoop(Owner owner, std::function<void()> action) const;
  Tween OnComplete(Owner owner, std::function<void()> action) const;
  template <class T, class C>
  Tween OnComplete(T* owner, void (C::*method)()) const {
    return OnComplete(owner, [owner, method] { (owner->*method)(); });
  }

  bool IsActive() const { return static_cast<bool>(_tween); }
  // Stops it where it is.
  void Kill() const;
  // Jumps to the end, with the callback. One that loops for ever is only killed.
  void Complete() const;

  operator Wait() const {
    return Until([tween = *this] { return !tween.IsActive(); });
  }

 private:
  Ref<RunningTween> _tween;
};

}  // namespace engine
