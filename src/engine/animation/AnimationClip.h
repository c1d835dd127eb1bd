// A movement of a model's nodes, as its file gives it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace engine {

// What a clip does at its end: stop, start again, run backwards, or hold its last pose and count as
// playing.
enum class WrapMode { Once, Loop, PingPong, Hold };
ENUM_NAMES(WrapMode, Once, Loop, PingPong, Hold)

// Where a node stands against its parent, and how far its mesh has turned into each of its first
// four morph targets.
struct NodePose {
  Vec3 position{0};
  Quat rotation = NoRotation;
  Vec3 scale{1};
  Vec4 morph{0};
};

struct AnimationClip {
  struct Channel {
    enum class Target { Position, Rotation, Scale, Morph };

    int node;
    Target target;
    bool isStepped;
    std::vector<float> times;
    std::vector<Vec4> values;
  };

  // Overwrites what the clip moves, and leaves the rest.
  void Sample(float time, std::vector<NodePose>& pose) const;

  std::string name;
  float length = 0;
  WrapMode wrap = WrapMode::Once;
  // How far a walking thing must travel in one pass for its feet not to slide, in the model's
  // units.
  float stride = 0;
  std::vector<Channel> channels;
};

}  // namespace engine
