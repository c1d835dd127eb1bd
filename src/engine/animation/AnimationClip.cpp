/*
 * Works out where a clip puts its nodes at one moment, by blending the two keys around that time
 * in each channel.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

void AnimationClip::Sample(float time, std::vector<NodePose>& pose) const {
  for (const Channel& channel : channels) {
    const auto& times = channel.times;
    // With keys at 0, 1 and 2, a time of 1.5 gives the keys 1 and 2. Before the first key or past
    // the last, both ends are that same key.
    const size_t after = std::upper_bound(times.begin(), times.end(), time) - times.begin();
    const size_t from = after > 0 ? after - 1 : 0;
    const size_t to = std::min(after, times.size() - 1);
    const float t = channel.isStepped ? 0 : InverseLerp(times[from], times[to], time);

    const Vec4 a = channel.values[from];
    Vec4 b = channel.values[to];
    // A quaternion and its negative are the same rotation; flipping one makes the blend turn the
    // shorter way.
    if (channel.target == Channel::Target::Rotation && glm::dot(a, b) < 0) b = -b;
    const Vec4 value = glm::mix(a, b, t);

    NodePose& node = pose[channel.node];
    switch (channel.target) {
      case Channel::Target::Position:
        node.position = value;
        break;
      case Channel::Target::Scale:
        node.scale = value;
        break;
      case Channel::Target::Morph:
        node.morph = value;
        break;
      case Channel::Target::Rotation:
        node.rotation = glm::normalize(Quat(value.w, value.x, value.y, value.z));
        break;
    }
  }
}

}  // namespace engine
