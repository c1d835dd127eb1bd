#include "engine/tween/RunningTween.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Sums of frames fall a hair short of the round durations that they make up.
constexpr double Tolerance = 1e-5;

}  // namespace

void RunningTween::Advance() {
  const float delta = isUnscaled ? Time::RealDelta : Time::Delta();
  if (delta == 0) return;
  _elapsed += delta;
  const double time = _elapsed - delay;
  if (time + Tolerance < 0) return;
  if (passes != Tween::Forever && time + Tolerance >= static_cast<double>(_duration) * passes) {
    return Complete();
  }
  Begin();
  if (IsOver() || _duration <= 0) return;

  const int pass = static_cast<int>((time + Tolerance) / _duration);
  Show(pass, static_cast<float>(time / _duration - pass));
  if (pass > std::exchange(_pass, pass) && !IsOver()) looped.Raise();
}

void RunningTween::Complete() {
  if (passes == Tween::Forever) return Kill();
  Begin();
  if (!IsOver()) Show(passes - 1, 1);
  if (IsOver()) return;
  // It is over before its callback runs, which may well ask or start the next.
  Kill();
  looped.Raise();
  completed.Raise();
}

void RunningTween::Kill() {
  _isKilled = true;
  Expire();
}

void RunningTween::Begin() {
  if (IsOver() || std::exchange(_hasBegun, true)) return;
  started.Raise();
  _start = RestingValue();
  if (isRelative) {
    _way = _value.end;
    _value.end += _start;
  } else {
    _way = _value.way ? _value.way(_start, _value.end) : _value.end - _start;
  }
}

// A punch that began in the middle of another would end there, and leave the object swollen.
Vec4 RunningTween::RestingValue() const {
  if (!_value.punched) return _value.get();
  Vec4 resting = _value.get();
  World::Current().Get<TweenSystem>().ForEach([&](const RunningTween& other) {
    if (&other != this && other._hasBegun && other._target == _target &&
        other._value.punched == _value.punched) {
      resting = other._start;
    }
  });
  return resting;
}

void RunningTween::Show(int pass, float progress) {
  if (loopType == LoopType::Yoyo && pass % 2 == 1) progress = 1 - progress;
  float amount = _value.curve ? _value.curve(Clamp01(progress)) : Evaluate(ease, progress);
  if (loopType == LoopType::Incremental) amount += static_cast<float>(pass);
  // The end value is met exactly, not by a sum.
  const Vec4 value = amount == 1 && !_value.way ? _value.end : _start + _way * amount;
  _value.set(snaps ? glm::round(value) : value);
  if (!IsOver()) updated.Raise();
}

Tween TweenSystem::Add(Owner target, TweenedValue value, float duration) {
  return Tween(*_tweens.emplace_back(
      std::make_unique<RunningTween>(std::move(target), std::move(value), duration)));
}

void TweenSystem::ForEach(const std::function<void(RunningTween&)>& visit) const {
  // By index, and only up to the present end: a visit may start tweens, which wait their turn.
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
    if (!_tweens[i]->IsOver()) visit(*_tweens[i]);
  }
}

void TweenSystem::Animate() {
  ForEach([](RunningTween& tween) {
    if (!Log::Guard("in a tween", [&] { tween.Advance(); })) tween.Kill();
  });
  std::erase_if(_tweens, [](const auto& tween) { return tween->IsOver(); });
}

}  // namespace engine
