// Starts and stops tweens. Those of a transform have its object as their target.
//
//   Tweens::Scale(PopupContainer, 1, 0.3f).SetEase(Ease::OutBack).OnComplete(this, &Popup::Opened);
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace engine::Tweens {

Tween Move(const AnyObject& object, Vec3 to, float seconds);
Tween MoveX(const AnyObject& object, float to, float seconds);
Tween MoveY(const AnyObject& object, float to, float seconds);
Tween MoveZ(const AnyObject& object, float to, float seconds);
Tween MoveLocal(const AnyObject& object, Vec3 to, float seconds);
Tween MoveLocalX(const AnyObject& object, float to, float seconds);
Tween MoveLocalY(const AnyObject& object, float to, float seconds);
Tween MoveLocalZ(const AnyObject& object, float to, float seconds);

// Each Euler angle goes the shorter way round, or with Beyond360 all the way to the number given.
// SetRelative turns by `to`, however far that is.
enum class Turn { Shortest, Beyond360 };
Tween Rotate(const AnyObject& object, Vec3 to, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(const AnyObject& object, Vec3 to, float seconds, Turn turn = Turn::Shortest);

Tween Scale(const AnyObject& object, Vec3 to, float seconds);
Tween Scale(const AnyObject& object, float to, float seconds);
Tween ScaleX(const AnyObject& object, float to, float seconds);
Tween ScaleY(const AnyObject& object, float to, float seconds);

// A punch swings out by `amount` and dies away, ending where it began. `vibrato` is its swings per
// second; `elasticity`, from 0 to 1, how far it swings to the other side.
struct Punch {
  Vec3 amount;
  int vibrato = 10;
  float elasticity = 1;
};
Tween PunchScale(const AnyObject& object, Punch punch, float seconds);
Tween PunchPosition(const AnyObject& object, Punch punch, float seconds);
Tween PunchRotation(const AnyObject& object, Punch punch, float seconds);

// Any value of `target`, from what `get` answers when the tween starts.
Tween Value(Owner target, std::function<float()> get, std::function<void(float)> set, float to,
            float seconds);
Tween Value(Owner target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
            float seconds);
Tween Value(Owner target, std::function<Color()> get, std::function<void(Color)> set, Color to,
            float seconds);
Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> set);

// The tweens of exactly this target: an object's are those of its transform, not of its components.
void Kill(const Owner& target);
void Complete(const Owner& target);
bool IsTweening(const Owner& target);
void KillById(std::string_view id);
void KillAll();

}  // namespace engine::Tweens
