// Plays keyframed clips on its object and those under it. The clips stand in the prefab:
//
//   "UiAnimator": { "play": "Tick", "clips": { "Tick": {
//     "length": 1, "loops": true, "events": [[0.5, "OnHalfway"]],
//     "tracks": [{ "object": "Hand", "property": "rotation", "keys": [[0, 0], [1, -360]] }] } } }
//
// A key is a time and a value, and perhaps the ease that leads to it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

struct UiClip {
  enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Fill, Active };
  struct Key {
    float time;
    float value;
    Ease ease;
  };
  struct Track {
    float At(float time) const;

    std::string object;  // A path from the animator's object; empty for that itself.
    Property property;
    std::vector<Key> keys;
  };
  struct Event {
    float time;
    std::string handler;
  };

  float length;
  bool loops;
  std::vector<Track> tracks;
  std::vector<Event> events;
};

struct UiClips {
  static UiClips FromJson(const JsonView& json);

  std::map<std::string, std::shared_ptr<const UiClip>, std::less<>> byName;
};

class UiAnimator : public Component {
 public:
  static void Describe(Schema<UiAnimator>& schema);

  // From its start, even when it is the one that plays. An unknown name is logged as an error.
  void Play(std::string_view clip);
  void Stop() { _clip.reset(); }
  bool IsPlaying() const { return _clip != nullptr; }
  // 0 holds the clip where it is.
  void SetSpeed(float speed) { _speed = std::max(0.f, speed); }

 private:
  void Validate() const override;
  void Awake() override;
  void LateUpdate() override;
  void Apply(const UiClip& clip);
  Ref<Object> TargetOf(const UiClip::Track& track) const;

  UiClips _clips;
  std::string _firstClip;
  float _speed = 1;
  bool _isUnscaled = false;

  std::shared_ptr<const UiClip> _clip;
  float _time = 0;
  int _plays = 0;  // Tells that an event has started a clip anew.
};

}  // namespace engine
