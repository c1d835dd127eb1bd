/*
 * Reads keyframed clips from JSON and plays one at a time. Play picks a clip and shows its start;
 * LateUpdate then moves the time on, writes each track's value to its target and sends the events
 * that were passed. Targets and handlers are looked up anew at each use and used directly, so
 * those that Validate has checked must still be there while a clip plays.
 */
#include "engine/ui/UiAnimator.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/ContentError.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/ui/Sprite.h"

namespace engine {

ENUM_NAMES(UiClip::Property, X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Fill, Active)

namespace {

template <class Enum>
Enum ReadNamed(const JsonView& json) {
  return static_cast<Enum>(ReadEnum(json, EnumNames(Enum{})));
}

UiClip::Track ReadTrack(const JsonView& json) {
  json.AllowOnly({"object", "property", "keys"});
  UiClip::Track track{json.Get<std::string>("object", ""),
                      ReadNamed<UiClip::Property>(json["property"])};
  for (const JsonView& key : json["keys"].Elements()) {
    const float time = key.At(0).As<float>();
    // Equal times are allowed and make a jump: with the values 0 and 5 both at time 1, At(1) gives
    // 5.
    if (!track.keys.empty() && time < track.keys.back().time)
      key.Fail("keys must be in order of time");
    track.keys.push_back(
        {time, key.At(1).As<float>(), key.Size() > 2 ? ReadNamed<Ease>(key.At(2)) : Ease::Linear});
  }
  // At falls back on the first or the last key, so there has to be one.
  if (track.keys.empty()) json.Fail("a track needs a key");
  return track;
}

void Set(Object& object, UiClip::Property property, float value) {
  // ScaleX and ScaleY set a single axis, so the others are written back from here.
  const Vec3 scale = object.LocalScale();
  switch (property) {
    case UiClip::Property::X:
      return object.SetLocalX(value);
    case UiClip::Property::Y:
      return object.SetLocalY(value);
    case UiClip::Property::Rotation:
      return object.SetLocalEuler({0, 0, value});
    case UiClip::Property::Scale:
      return object.SetLocalScale(value);
    case UiClip::Property::ScaleX:
      return object.SetLocalScale({value, scale.y, scale.z});
    case UiClip::Property::ScaleY:
      return object.SetLocalScale({scale.x, value, scale.z});
    case UiClip::Property::Alpha:
      return object.Get<Widget>()->SetAlpha(value);
    case UiClip::Property::Fill:
      return object.Get<Sprite>()->SetFillAmount(value);
    case UiClip::Property::Active:
      return object.SetActive(value > 0);
  }
}

}  // namespace

// Looks for the first key later than `time` and blends from the one before it, with the ease of
// the later key. Linear keys (0, 0) and (1, -360) give -90 at 0.25. Outside the keys the nearest
// value holds, and Active switches at its keys without blending.
float UiClip::Track::At(float time) const {
  const auto next =
      std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end() || property == Property::Active) return last.value;
  return glm::mix(last.value, next->value,
                  Evaluate(next->ease, InverseLerp(last.time, next->time, time)));
}

UiClips UiClips::FromJson(const JsonView& json) {
  UiClips clips;
  for (const auto& [name, entry] : json.Members()) {
    entry.AllowOnly({"length", "loops", "tracks", "events"});
    UiClip clip{entry.Get<float>("length"), entry.Get("loops", false)};
    // LateUpdate wraps the time by the length, which therefore has to be above zero.
    if (clip.length <= 0) entry["length"].Fail("a clip must take some time");
    for (const JsonView& track : entry["tracks"].Elements())
      clip.tracks.push_back(ReadTrack(track));
    for (const JsonView& event :
         entry.Has("events") ? entry["events"].Elements() : std::vector<JsonView>()) {
      clip.events.push_back({event.At(0).As<float>(), event.At(1).As<std::string>()});
    }
    clips.byName[name] = std::make_shared<const UiClip>(std::move(clip));
  }
  return clips;
}

COMPONENT(UiAnimator) {
  schema.Field("clips", &UiAnimator::_clips);
  schema.Field("play", &UiAnimator::_firstClip);
  schema.Field("speed", &UiAnimator::_speed);
  schema.Field("unscaled", &UiAnimator::_isUnscaled);
}

// An unknown name leaves the clip that plays as it is. Otherwise the first values are applied at
// once, without waiting for LateUpdate, and `_plays` rises even when the same clip restarts.
void UiAnimator::Play(std::string_view clip) {
  const auto found = _clips.byName.find(clip);
  if (found == _clips.byName.end()) {
    return Log::Error(fmt::format("\"{}\" has no clip \"{}\"", GetObject().Path(), clip));
  }
  _clip = found->second;
  _time = 0;
  ++_plays;
  Apply(*found->second);
}

void UiAnimator::Validate() const {
  if (!_firstClip.empty() && !_clips.byName.contains(_firstClip))
    throw ContentError(_firstClip, "no such clip");
  for (const auto& [name, clip] : _clips.byName) {
    for (const auto& track : clip->tracks) {
      const Ref<Object> target = TargetOf(track);
      // Set uses the Widget for Alpha and the Sprite for Fill without a check, so they are
      // required here; the other properties work on any object.
      const bool fits = target &&
                        (track.property != UiClip::Property::Alpha || target->Get<Widget>()) &&
                        (track.property != UiClip::Property::Fill || target->Get<Sprite>());
      if (!fits) throw ContentError(track.object, "no such object with that property");
    }
    for (const auto& event : clip->events) {
      if (!GetObject().NearestWithHandler(event.handler))
        throw ContentError(event.handler, "nothing has this handler");
    }
  }
}

void UiAnimator::Awake() {
  // A clip that was started before Awake is kept.
  if (!_firstClip.empty() && !_clip) Play(_firstClip);
}

void UiAnimator::LateUpdate() {
  const float step = _speed * (_isUnscaled ? Time::RealDelta : Time::Delta());
  if (!_clip || step == 0) return;
  // Holds the clip through the event loop, as `_clip` may be reset below or replaced by a handler.
  const std::shared_ptr<const UiClip> clip = _clip;
  const float from = _time;
  const float to = from + step;
  const bool hasEnded = !clip->loops && to >= clip->length;
  // With length 1, a step from 0.9 to 1.1 leaves a looping clip at 0.1 and ends another at exactly
  // 1, so that its last values are shown.
  _time = hasEnded ? clip->length : Repeat(to, clip->length);
  Apply(*clip);
  // Cleared before the events go out, so a handler can start the next clip without having it wiped
  // afterwards.
  if (hasEnded) _clip.reset();

  const int plays = _plays;
  for (const auto& event : clip->events) {
    // The step includes its start but not its end, so an event on the border of two frames is sent
    // once; a clip that ends also sends those at its very end. After a wrap from 0.9 to 1.1 at
    // length 1, an event at 0.05 counts as 1.05 and is sent. Events go out in the order of the
    // list, each at most once a step.
    const bool isPassed = (event.time >= from && (event.time < to || hasEnded)) ||
                          (clip->loops && event.time + clip->length < to);
    // Once a handler has called Play, the remaining events of the old clip are dropped.
    if (isPassed && plays == _plays)
      GetObject().NearestWithHandler(event.handler)->Send(event.handler);
  }
}

void UiAnimator::Apply(const UiClip& clip) {
  for (const auto& track : clip.tracks) Set(*TargetOf(track), track.property, track.At(_time));
}

Ref<Object> UiAnimator::TargetOf(const UiClip::Track& track) const {
  return track.object.empty() ? GetObject() : GetObject().FindBelow(track.object);
}

}  // namespace engine
