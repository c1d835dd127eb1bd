/*
 * Each setter writes straight into the running tween behind the handle and returns a copy of the
 * handle, so that calls chain; through an empty handle nothing happens.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/RunningTween.h"

namespace engine {

Tween Tween::SetEase(Ease ease) const {
  if (_tween) _tween->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (_tween) _tween->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int passes, LoopType type) const {
  if (!_tween) return *this;
  // Zero becomes one pass, so that the last pass, `passes` - 1, is never negative when the tween
  // completes.
  _tween->passes = passes < 0 ? Forever : std::max(passes, 1);
  _tween->loopType = type;
  return *this;
}

Tween Tween::SetSnapping() const {
  if (_tween) _tween->snaps = true;
  return *this;
}

Tween Tween::SetUnscaled() const {
  if (_tween) _tween->isUnscaled = true;
  return *this;
}

Tween Tween::SetRelative() const {
  // Read once, when the tween takes its start value; set after that, it changes nothing.
  if (_tween) _tween->isRelative = true;
  return *this;
}

Tween Tween::SetId(std::string id) const {
  if (_tween) _tween->id = std::move(id);
  return *this;
}

Tween Tween::OnStart(Owner owner, std::function<void()> action) const {
  if (_tween && action) _tween->started.Subscribe(std::move(owner), std::move(action));
  return *this;
}

Tween Tween::OnUpdate(Owner owner, std::function<void()> action) const {
  if (_tween && action) _tween->updated.Subscribe(std::move(owner), std::move(action));
  return *this;
}

Tween Tween::OnLoop(Owner owner, std::function<void()> action) const {
  if (_tween && action) _tween->looped.Subscribe(std::move(owner), std::move(action));
  return *this;
}

Tween Tween::OnComplete(Owner owner, std::function<void()> action) const {
  if (_tween && action) _tween->completed.Subscribe(std::move(owner), std::move(action));
  return *this;
}

void Tween::Kill() const {
  if (_tween) _tween->Kill();
}

void Tween::Complete() const {
  // A tween still in its delay first takes its start value and raises `started`. After an even
  // number of Yoyo passes the end is the start value.
  if (_tween) _tween->Complete();
}

}  // namespace engine
