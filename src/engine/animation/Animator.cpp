/*
 * Plays a model's clips on its nodes and fades between them. On each pass a system advances the
 * live animators: their clips' clocks and weights move on, the blended pose goes to the bound
 * objects, and then the due events are sent. The pose and the skins' matrices are cached, and are
 * worked out anew only after a change has marked them stale. Bind has to come before any call that
 * names a clip, as names are looked up in the model.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/ContentError.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

class AnimationSystem : public System {
 public:
  AnimationSystem() : System(Order::Animation) {}

  std::vector<Ref<Animator>> animators;

 private:
  void Animate() override {
    // Goes through a copy, since a handler sent by Advance may enable or disable animators and so
    // change the list.
    for (const auto& animator : std::vector(animators)) {
      if (animator->IsLive()) animator->Advance();
    }
  }
};

namespace {

void Blend(NodePose& into, const NodePose& other, float share) {
  const Quat near = glm::dot(into.rotation, other.rotation) < 0 ? -other.rotation : other.rotation;
  into = {glm::mix(into.position, other.position, share),
          glm::normalize(glm::lerp(into.rotation, near, share)),
          glm::mix(into.scale, other.scale, share), glm::mix(into.morph, other.morph, share)};
}

}  // namespace

COMPONENT(Animator) {
  schema.Copied(&Animator::_model);
  schema.Copied(&Animator::_objects);
  schema.Copied(&Animator::_movedNodes);
  schema.Field("play", &Animator::_firstClip);
  schema.Field("time", &Animator::_firstTime);
}

void Animator::Bind(std::shared_ptr<Model> model, std::vector<Ref<Object>> objects) {
  _model = std::move(model);
  _objects = std::move(objects);
  // Lists each node once if it has an object and some clip moves, turns or scales it, so that
  // MoveObjects leaves the other objects alone. A morph changes no object's placement.
  for (const AnimationClip& clip : _model->clips) {
    for (const auto& channel : clip.channels) {
      const bool isKnown =
          std::find(_movedNodes.begin(), _movedNodes.end(), channel.node) != _movedNodes.end();
      if (_objects[channel.node] && !isKnown &&
          channel.target != AnimationClip::Channel::Target::Morph) {
        _movedNodes.push_back(channel.node);
      }
    }
  }
}

void Animator::CrossFade(std::string_view clip, float seconds) {
  const size_t index = IndexOf(clip);
  auto& states = States();
  const bool isAnyShown =
      std::any_of(states.begin(), states.end(), [](auto& s) { return s.weight > 0; });
  const bool hasEnded =
      states[index].wrap == WrapMode::Once && states[index].played >= _model->clips[index].length;
  // A clip that is still fading out keeps its time, so going back to it does not make it jump.
  if (states[index].weight == 0 || hasEnded) states[index].played = 0;
  _current = index;
  // The share of weight moved per second: a fade of 0.25 seconds gives 4. With nothing on show
  // there is nothing to fade from, so the clip takes the full weight at once.
  _fadeRate = seconds > 0 && isAnyShown ? 1 / seconds : 0;
  if (_fadeRate == 0) {
    for (size_t i = 0; i < states.size(); ++i) states[i].weight = i == index;
  }
  _isPoseStale = true;
}

// The weights and times stay as they are, so the last pose remains on show.
void Animator::Stop() { _current.reset(); }

bool Animator::IsPlaying(std::string_view clip) const { return _current == IndexOf(clip); }

void Animator::SetSpeed(std::string_view clip, float speed) {
  // Never negative, as CollectEvents counts on the time not running backwards.
  States()[IndexOf(clip)].speed = std::max(0.f, speed);
}

void Animator::SetWrapMode(std::string_view clip, WrapMode wrap) {
  States()[IndexOf(clip)].wrap = wrap;
}

void Animator::SetTime(std::string_view clip, float seconds) {
  // Events between the old time and the new one are not sent, because Advance compares only the
  // times around its own step.
  States()[IndexOf(clip)].played = std::max(0.f, seconds);
  _isPoseStale = true;
}

float Animator::TimeOf(std::string_view clip) const { return WrappedTime(IndexOf(clip)); }

const AnimationClip& Animator::Clip(std::string_view clip) const {
  return _model->clips[IndexOf(clip)];
}

void Animator::AddEvent(std::string_view clip, float seconds, std::string handler) {
  States()[IndexOf(clip)].events.push_back({seconds, std::move(handler)});
}

void Animator::Validate() const {
  if (!_model) throw std::runtime_error("the object needs a ModelInstance with clips");
  if (!_firstClip.empty()) IndexOf(_firstClip);
}

void Animator::Awake() {
  // A clip that was started before this point wins over the one named in the fields.
  if (_firstClip.empty() || _current) return;
  Play(_firstClip);
  SetTime(_firstClip, _firstTime);
}

void Animator::OnEnable() { World::Current().Get<AnimationSystem>().animators.emplace_back(this); }

void Animator::OnDisable() { std::erase(World::Current().Get<AnimationSystem>().animators, this); }

size_t Animator::IndexOf(std::string_view clip) const {
  for (size_t i = 0; _model && i < _model->clips.size(); ++i) {
    if (_model->clips[i].name == clip) return i;
  }
  throw ContentError(clip, "the model has no such clip");
}

std::vector<Animator::State>& Animator::States() const {
  // Filled on first use, one state per clip in the model's order, so an index from IndexOf fits
  // both lists.
  while (_model && _states.size() < _model->clips.size())
    _states.push_back({.wrap = _model->clips[_states.size()].wrap});
  return _states;
}

float Animator::WrappedTime(size_t index) const {
  const State& state = States()[index];
  const double length = _model->clips[index].length;
  if (length <= 0) return 0;
  if (state.wrap == WrapMode::Loop) return static_cast<float>(std::fmod(state.played, length));
  if (state.wrap == WrapMode::PingPong)
    return static_cast<float>(length - std::abs(std::fmod(state.played, 2 * length) - length));
  return static_cast<float>(std::min(state.played, length));
}

void Animator::Advance() {
  if (!_current || Time::Delta() == 0) return;
  const size_t current = *_current;
  const double before = _states[current].played;
  for (size_t i = 0; i < _states.size(); ++i) {
    State& state = _states[i];
    if (state.weight > 0 || i == current) state.played += Time::Delta() * state.speed;
    // The current clip heads for 1 and the others for 0. With a fade of 0.5 seconds and a step of
    // 0.1, each weight moves by 0.2.
    state.weight = MoveTowards(state.weight, i == current, _fadeRate * Time::Delta());
  }
  _isPoseStale = true;
  MoveObjects();

  // A clip that is fading out has had its say. The handlers come last, as they may change the clip.
  std::vector<std::string> due;
  CollectEvents(current, before, due);
  if (_states[current].wrap == WrapMode::Once &&
      _states[current].played >= _model->clips[current].length)
    Stop();
  for (const std::string& handler : due) GetObject().Send(handler);
}

void Animator::CollectEvents(size_t index, double before, std::vector<std::string>& due) const {
  const State& state = _states[index];
  const double length = _model->clips[index].length;
  const bool repeats =
      length > 0 && (state.wrap == WrapMode::Loop || state.wrap == WrapMode::PingPong);
  // There and back counts as one pass, so a PingPong clip sends an event only on its way forward.
  const double period = state.wrap == WrapMode::PingPong ? 2 * length : length;
  for (const Event& event : state.events) {
    const auto passes = [&](double played) {
      // Nothing has passed at time 0, so that an event at 0 is sent by the first step.
      if (played <= 0 || played < event.time) return 0.;
      return repeats ? std::floor((played - event.time) / period) + 1 : 1.;
    };
    // In a loop of length 2 with an event at 0.5, a step from 2.4 to 2.6 raises the count from 1
    // to 2, and the event is due. A step that spans several passes still sends it once.
    if (passes(state.played) > passes(before)) due.push_back(event.handler);
  }
}

void Animator::MoveObjects() {
  for (const int node : _movedNodes) {
    if (!_objects[node]) continue;
    const NodePose& pose = Pose()[node];
    _objects[node]->SetLocalPosition(pose.position);
    _objects[node]->SetLocalRotation(pose.rotation);
    _objects[node]->SetLocalScale(pose.scale);
  }
}

const std::vector<NodePose>& Animator::Pose() {
  if (!std::exchange(_isPoseStale, false)) return _pose;
  // The matrices follow from the pose, so they are dropped with it, and Joints refills a skin when
  // it is asked for.
  _joints.assign(_model->skins.size(), {});
  std::vector<NodePose> rest;
  for (const Model::Node& node : _model->nodes)
    rest.push_back({node.position, node.rotation, node.scale});

  _pose = rest;
  float total = 0;
  for (size_t clip = 0; clip < States().size(); ++clip) {
    const float weight = _states[clip].weight;
    if (weight == 0) continue;
    std::vector<NodePose> sampled = rest;
    _model->clips[clip].Sample(WrappedTime(clip), sampled);
    total += weight;
    // Keeps a running average. Weights of 0.6 and 0.2 give shares of 1 and 0.25: the first clip
    // replaces the rest pose, and the second then takes a quarter.
    for (size_t node = 0; node < rest.size(); ++node)
      Blend(_pose[node], sampled[node], weight / total);
  }
  return _pose;
}

std::span<const Vec4> Animator::Joints(int skin) {
  // Comes before the look at the cached rows, as a stale pose empties them.
  const std::vector<NodePose>& pose = Pose();
  std::vector<Vec4>& rows = _joints[skin];
  if (!rows.empty()) return rows;

  std::vector<Mat4> placed;
  for (size_t node = 0; node < pose.size(); ++node) {
    const Mat4 local = ComposeMatrix(pose[node].position, pose[node].rotation, pose[node].scale);
    const int parent = _model->nodes[node].parent;
    // Parents must stand before their children in the model's list, since a parent's matrix is
    // read from those already placed.
    placed.push_back(parent < 0 ? local : placed[parent] * local);
  }
  for (const auto& [node, inverseBind] : _model->skins[skin]) {
    // GLM indexes a matrix by columns, so the transposed one yields rows. Three are kept for each
    // joint; the fourth is 0, 0, 0, 1 for such placements.
    const Mat4 byRows = glm::transpose(placed[node] * inverseBind);
    rows.insert(rows.end(), {byRows[0], byRows[1], byRows[2]});
  }
  return rows;
}

Vec4 Animator::Morph(int node) { return Pose()[node].morph; }

}  // namespace engine
