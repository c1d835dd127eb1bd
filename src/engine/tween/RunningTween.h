// The state behind a Tween, and the system that moves all of them on.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/System.h"
#include "engine/tween/Tween.h"

namespace engine {

// Whatever is tweened is carried as four numbers.
struct TweenedValue {
  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
  Vec4 end{0};
  // The way from the start value to the end, where it is not their difference.
  std::function<Vec4(Vec4 start, Vec4 end)> way;
  // Takes the place of the ease.
  std::function<float(float)> curve;
  // For a punch, anything that tells which of the target's values it swings.
  const void* punched = nullptr;
};

class RunningTween : public Referable {
 public:
  RunningTween(Owner target, TweenedValue value, float duration)
      : _target(std::move(target)), _value(std::move(value)), _duration(duration) {}

  void Advance();
  void Complete();
  void Kill();
  bool IsOver() const { return _isKilled || !_target; }
  const Owner& Target() const { return _target; }

  Ease ease = Ease::OutQuad;
  float delay = 0;
  int passes = 1;
  LoopType loopType = LoopType::Restart;
  bool snaps = false;
  bool isUnscaled = false;
  bool isRelative = false;
  std::string id;
  Signal<> started;
  Signal<> updated;
  Signal<> looped;
  Signal<> completed;

 private:
  void Begin();
  Vec4 RestingValue() const;
  void Show(int pass, float progress);

  Owner _target;
  TweenedValue _value;
  float _duration;
  double _elapsed = 0;
  Vec4 _start{0};
  Vec4 _way{0};
  int _pass = 0;
  bool _hasBegun = false;
  bool _isKilled = false;
};

class TweenSystem : public System {
 public:
  TweenSystem() : System(Order::Tweens) {}

  Tween Add(Owner target, TweenedValue value, float duration);
  void ForEach(const std::function<void(RunningTween&)>& visit) const;

 private:
  void Animate() override;

  std::vector<std::unique_ptr<RunningTween>> _tweens;
};

}  // namespace engine
