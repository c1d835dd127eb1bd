// A movement of the skeleton, as poses at even steps of time.
#pragma once

#include <string>
#include <vector>

#include "bake/horse/Skeleton.h"

namespace bake::horse {

struct BonePose {
  engine::Quat rotation = engine::NoRotation;
  Vec3 shift{0};
};
using Pose = std::vector<BonePose>;

struct Clip {
  // `clips` holds every clip's description, since one may be built on another. `accents` are added
  // to it: to all clips, and to those that it names.
  Clip(const std::string& clipName, const JsonView& clips, const Skeleton& skeleton,
       const std::vector<JsonView>& accents);

  std::string name;
  float seconds;
  float stride;  // How far the horse goes in that time.
  float wind;
  std::vector<Pose> poses;  // The last is the first again.
};

// Where the pose takes each bone's pivot.
std::vector<Vec3> PosedPivots(const Skeleton& skeleton, const Pose& pose);

}  // namespace bake::horse
