// Plays a model's clips. A ModelInstance whose model has clips or a skin brings one with it. The
// pose of the bones is worked out only when something is drawn, so frames without a picture cost
// little.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Model.h"
#include "engine/scene/Object.h"

namespace engine {

class Animator : public Component {
 public:
  static void Describe(Schema<Animator>& schema);

  // `objects` has an entry for each node, which is empty for a bare bone.
  void Bind(std::shared_ptr<Model> model, std::vector<Ref<Object>> objects);

  // Everything that takes a clip's name throws when the model has no such clip. A clip that is
  // playing already goes on from where it is.
  void Play(std::string_view clip) { CrossFade(clip, 0); }
  void CrossFade(std::string_view clip, float seconds = 0.3f);
  // The model stays as it stands.
  void Stop();
  bool IsPlaying(std::string_view clip) const;

  // Each clip keeps its own.
  void SetSpeed(std::string_view clip, float speed);
  void SetWrapMode(std::string_view clip, WrapMode wrap);
  void SetTime(std::string_view clip, float seconds);
  float TimeOf(std::string_view clip) const;
  const AnimationClip& Clip(std::string_view clip) const;

  // Whenever the clip passes that time, the handler is sent to this object, if anything has it.
  void AddEvent(std::string_view clip, float seconds, std::string handler);

  // For renderers. Three rows of a matrix for each joint, from the mesh's space to this object's.
  std::span<const Vec4> Joints(int skin);
  Vec4 Morph(int node);

 private:
  struct Event {
    float time;
    std::string handler;
  };
  struct State {
    double played = 0;  // Not wrapped.
    float speed = 1;
    float weight = 0;
    WrapMode wrap;
    std::vector<Event> events;
  };

  friend class AnimationSystem;
  void Validate() const override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  size_t IndexOf(std::string_view clip) const;
  std::vector<State>& States() const;
  float WrappedTime(size_t index) const;
  void Advance();
  void CollectEvents(size_t index, double before, std::vector<std::string>& due) const;
  void MoveObjects();
  const std::vector<NodePose>& Pose();

  std::shared_ptr<Model> _model;
  std::vector<Ref<Object>> _objects;
  std::string _firstClip;
  float _firstTime = 0;

  mutable std::vector<State> _states;  // By clip.
  std::optional<size_t> _current;
  float _fadeRate = 0;
  std::vector<int> _movedNodes;
  std::vector<NodePose> _pose;
  std::vector<std::vector<Vec4>> _joints;  // By skin; empty while stale.
  bool _isPoseStale = true;
};

}  // namespace engine
