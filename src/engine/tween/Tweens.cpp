/*
 * Builds a getter, a setter and an end value for each kind of tween and hands them to the current
 * world's TweenSystem, which calls them as time passes. Transform tweens reach their object
 * through a Channel, either whole or one axis at a time; the Value functions wrap the caller's
 * own. Stopping and asking walk the same system's list and pick tweens by target or id.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/scene/World.h"
#include "engine/tween/RunningTween.h"

namespace engine::Tweens {
namespace {

// One of the three-number parts of a transform.
struct Channel {
  Vec3 (Object::*get)() const;
  void (Object::*set)(Vec3);
};
// Punches are told apart by the address of these constants, so each part of a transform needs
// exactly one.
constexpr Channel WorldPosition{&Object::Position, &Object::SetPosition};
constexpr Channel LocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Channel WorldEuler{&Object::Euler, &Object::SetEuler};
constexpr Channel LocalEuler{&Object::LocalEuler, &Object::SetLocalEuler};
constexpr Channel LocalScale{&Object::LocalScale, &Object::SetLocalScale};

// The order is that of the indices into a Vec3.
enum AxisIndex { X, Y, Z };

// Looked up at each call, so a new tween joins the world that is current when it is made.
TweenSystem& AllTweens() { return World::Current().Get<TweenSystem>(); }

void ForEachOf(const Owner& target, const std::function<void(RunningTween&)>& visit) {
  AllTweens().ForEach([&](RunningTween& tween) {
    if (tween.Target() == target) visit(tween);
  });
}

TweenedValue WholeChannel(Object& object, Channel channel, Vec3 to) {
  // The object is held by plain reference. That works because it is also the tween's target: once
  // the target is gone the tween counts as over, and these are no longer called.
  return {[&object, channel] { return Vec4((object.*channel.get)(), 0); },
          [&object, channel](Vec4 value) { (object.*channel.set)(value); }, Vec4(to, 0)};
}

Tween TweenWhole(const AnyObject& object, Channel channel, Vec3 to, float seconds) {
  return AllTweens().Add(object, WholeChannel(*object, channel, to), seconds);
}

// The other two axes are left to whatever else moves them.
Tween TweenAxis(const AnyObject& target, Channel channel, AxisIndex axis, float to, float seconds) {
  Object& object = *target;
  const auto set = [&object, channel, axis](float value) {
    // All three are read anew at every step, so a MoveX and a MoveY can run on one object without
    // undoing each other.
    Vec3 all = (object.*channel.get)();
    all[axis] = value;
    (object.*channel.set)(all);
  };
  return Value(
      object, [&object, channel, axis] { return (object.*channel.get)()[axis]; }, set, to, seconds);
}

Tween TweenRotation(const AnyObject& object, Channel channel, Vec3 to, float seconds, Turn turn) {
  TweenedValue value = WholeChannel(*object, channel, to);
  // From 350 to 10 the way is 20, and the tween ends at 370, the same direction as 10. Without
  // `way` it would be the plain difference, -340. A relative tween doesn't ask `way` at all and
  // turns by `to` in full.
  if (turn == Turn::Shortest) {
    value.way = [](Vec4 a, Vec4 b) {
      return Vec4(DeltaAngle(a.x, b.x), DeltaAngle(a.y, b.y), DeltaAngle(a.z, b.z), 0);
    };
  }
  return AllTweens().Add(object, std::move(value), seconds);
}

// Swings of falling height and growing length, so that the first is the sharpest.
float PunchCurve(float t, int swings, float elasticity) {
  // Each swing is longer than the last by the same amount: four of them end at 0.1, 0.3, 0.6 and
  // 1.
  const auto endOf = [swings](int swing) {
    return swing * (swing + 1.f) / (swings * (swings + 1.f));
  };
  // The share of the punch reached at the end of a swing. Four swings with elasticity 1 give 1,
  // -0.75, 0.5 and 0; the last is 0 so that the object comes back to rest.
  const auto heightOf = [&](int swing) {
    if (swing == 0 || swing == swings) return 0.f;
    return (1 - (swing - 1.f) / swings) * (swing % 2 == 1 ? 1 : -elasticity);
  };
  int swing = 1;
  while (swing < swings && t > endOf(swing)) ++swing;
  // With four swings and elasticity 1, t = 0.2 is halfway through the second; OutQuad makes that
  // 0.75, and the result lies 0.75 of the way from 1 to -0.75, at -0.3125.
  const float within = InverseLerp(endOf(swing - 1), endOf(swing), t);
  return Lerp(heightOf(swing - 1), heightOf(swing), Evaluate(Ease::OutQuad, within));
}

Tween TweenPunch(const AnyObject& object, const Channel& channel, Punch punch, float seconds) {
  TweenedValue value = WholeChannel(*object, channel, punch.amount);
  // The address must be that of the shared constant, which is why the channel comes by reference.
  // A copy would hide this punch from others on the same part, and they would take a swung value
  // for the resting one.
  value.punched = &channel;
  // A single swing would start and end at height 0 and show nothing, so there are at least two. A
  // vibrato of 10 over 0.3 seconds gives 3.
  const int swings = std::max(2, static_cast<int>(std::lround(punch.vibrato * seconds)));
  value.curve = [swings, punch](float t) { return PunchCurve(t, swings, punch.elasticity); };
  // Being relative makes `amount` the way itself, which the curve then scales. The curve also
  // replaces the ease, so SetEase has no effect on a punch.
  return AllTweens().Add(object, std::move(value), seconds).SetRelative();
}

}  // namespace

// clang-format off
Tween Move(const AnyObject& o, Vec3 to, float s) { return TweenWhole(o, WorldPosition, to, s); }
Tween MoveX(const AnyObject& o, float to, float s) { return TweenAxis(o, WorldPosition, X, to, s); }
Tween MoveY(const AnyObject& o, float to, float s) { return TweenAxis(o, WorldPosition, Y, to, s); }
Tween MoveZ(const AnyObject& o, float to, float s) { return TweenAxis(o, WorldPosition, Z, to, s); }
Tween MoveLocal(const AnyObject& o, Vec3 to, float s) { return TweenWhole(o, LocalPosition, to, s); }
Tween MoveLocalX(const AnyObject& o, float to, float s) { return TweenAxis(o, LocalPosition, X, to, s); }
Tween MoveLocalY(const AnyObject& o, float to, float s) { return TweenAxis(o, LocalPosition, Y, to, s); }
Tween MoveLocalZ(const AnyObject& o, float to, float s) { return TweenAxis(o, LocalPosition, Z, to, s); }
Tween Scale(const AnyObject& o, Vec3 to, float s) { return TweenWhole(o, LocalScale, to, s); }
Tween Scale(const AnyObject& o, float to, float s) { return TweenWhole(o, LocalScale, Vec3(to), s); }
Tween ScaleX(const AnyObject& o, float to, float s) { return TweenAxis(o, LocalScale, X, to, s); }
Tween ScaleY(const AnyObject& o, float to, float s) { return TweenAxis(o, LocalScale, Y, to, s); }
Tween PunchScale(const AnyObject& o, Punch p, float s) { return TweenPunch(o, LocalScale, p, s); }
Tween PunchPosition(const AnyObject& o, Punch p, float s) { return TweenPunch(o, LocalPosition, p, s); }
Tween PunchRotation(const AnyObject& o, Punch p, float s) { return TweenPunch(o, LocalEuler, p, s); }
// clang-format on

Tween Rotate(const AnyObject& object, Vec3 to, float seconds, Turn turn) {
  return TweenRotation(object, WorldEuler, to, seconds, turn);
}

Tween RotateLocal(const AnyObject& object, Vec3 to, float seconds, Turn turn) {
  return TweenRotation(object, LocalEuler, to, seconds, turn);
}

Tween Value(Owner target, std::function<float()> get, std::function<void(float)> set, float to,
            float seconds) {
  // The number fills all four places, but only x is read back.
  return AllTweens().Add(std::move(target),
                         {[get = std::move(get)] { return Vec4(get()); },
                          [set = std::move(set)](Vec4 v) { set(v.x); }, Vec4(to)},
                         seconds);
}

Tween Value(Owner target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
            float seconds) {
  return AllTweens().Add(
      std::move(target),
      {[get = std::move(get)] { return Vec4(get(), 0); }, std::move(set), Vec4(to, 0)}, seconds);
}

Tween Value(Owner target, std::function<Color()> get, std::function<void(Color)> set, Color to,
            float seconds) {
  TweenedValue value{[get = std::move(get)] { return get().ToVec4(); },
                     [set = std::move(set)](Vec4 v) { set(Color::FromVec4(v)); }, to.ToVec4()};
  return AllTweens().Add(std::move(target), std::move(value), seconds);
}

Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> set) {
  // The start is `from` whatever the target holds, yet `set` isn't called with it until the delay
  // is over.
  return Value(
      std::move(target), [from] { return from; }, std::move(set), to, seconds);
}

void Kill(const Owner& target) { ForEachOf(target, &RunningTween::Kill); }

// Callbacks run during the walk. Tweens that they start aren't completed too, since the walk stops
// at the count it began with.
void Complete(const Owner& target) { ForEachOf(target, &RunningTween::Complete); }

// A tween still waiting out its delay counts as well.
bool IsTweening(const Owner& target) {
  bool found = false;
  ForEachOf(target, [&](RunningTween&) { found = true; });
  return found;
}

void KillById(std::string_view id) {
  AllTweens().ForEach([id](RunningTween& tween) {
    if (tween.id == id) tween.Kill();
  });
}

// This only marks the tweens as over; the system erases them at the end of its next Animate, so a
// tween's callback may call it.
void KillAll() { AllTweens().ForEach(&RunningTween::Kill); }

}  // namespace engine::Tweens
