/*
 * Turns the keyed curves of a clip's description into poses. ReadClip gathers layers for each bone
 * and channel, first from the base and then from the clip; the constructor adds the accents, and
 * PoseAt sums the layers at each frame's time. PosedPivots follows a finished pose down the
 * skeleton, from parent to child.
 */
#include "bake/horse/Clip.h"

#include <algorithm>
#include <map>

#include "bake/horse/Curves.h"

namespace bake::horse {
namespace {

using namespace engine;

enum Channel { Pitch, Yaw, Roll, Rise, Advance };
// In the order of Channel, since a name's place here becomes the index that PoseAt reads.
constexpr std::array<std::string_view, 5> ChannelNames{"pitch", "yaw", "roll", "dy", "dz"};

struct Layer {
  std::vector<float> keys;
  float cycles;
};
// For each bone and channel, the curves whose sum moves it.
using Tracks = std::map<std::pair<int, size_t>, std::vector<Layer>>;

// A track is named "BONE CHANNEL".
void ReadTracks(Tracks& tracks, const JsonView& description, const Skeleton& skeleton, float cycles,
                bool replaces) {
  for (const auto& [name, keys] : description.Members()) {
    const size_t blank = name.find(' ');
    const auto channel =
        std::find(ChannelNames.begin(), ChannelNames.end(), name.substr(blank + 1));
    if (channel == ChannelNames.end() || keys.Size() == 0)
      keys.Fail("expected a bone, a channel and some keys");
    auto& layers =
        tracks[{skeleton.IndexOf(name.substr(0, blank), keys), channel - ChannelNames.begin()}];
    // Drops what the base put on this track, while its other tracks stay.
    if (replaces) layers.clear();
    layers.push_back({keys.AsList<float>(), cycles});
  }
}

Tracks ReadClip(const JsonView& clip, const JsonView& clips, const Skeleton& skeleton,
                float cycles) {
  clip.AllowOnly({"seconds", "frames", "stride", "wind", "base", "baseCycles", "set", "add"});
  Tracks tracks;
  if (clip.Has("base")) {
    const JsonView base = clips[clip.Get<std::string>("base")];
    if (base.Has("base")) clip["base"].Fail("a base cannot have one itself");
    // A baseCycles of 2 plays the base's curves twice within this clip. It takes a whole number
    // for their end to meet their start.
    tracks = ReadClip(base, clips, skeleton, cycles * clip.Get("baseCycles", 1.f));
  }
  // Setting comes before adding, or it would wipe out what the clip itself adds to the same track.
  if (clip.Has("set")) ReadTracks(tracks, clip["set"], skeleton, cycles, /*replaces=*/true);
  if (clip.Has("add")) ReadTracks(tracks, clip["add"], skeleton, cycles, /*replaces=*/false);
  return tracks;
}

Pose PoseAt(const Tracks& tracks, size_t boneCount, float t) {
  std::vector<std::array<float, ChannelNames.size()>> values(boneCount);
  for (const auto& [target, layers] : tracks) {
    for (const Layer& layer : layers)
      values[target.first][target.second] += Around(layer.keys, t * layer.cycles);
  }
  Pose pose;
  // A positive pitch swings a hanging limb forward, which is against the turn about x.
  for (const auto& v : values)
    pose.push_back({FromEuler({-v[Pitch], v[Yaw], v[Roll]}), {0, v[Rise], v[Advance]}});
  return pose;
}

}  // namespace

// The initialisers read the member called name, so it must stay declared before the others.
Clip::Clip(const std::string& clipName, const JsonView& clips, const Skeleton& skeleton,
           const std::vector<JsonView>& accents)
    : name(clipName),
      seconds(clips[name].Get<float>("seconds")),
      stride(clips[name].Get("stride", 0.f)),
      wind(clips[name].Get("wind", 0.f)) {
  Tracks tracks = ReadClip(clips[name], clips, skeleton, 1);
  for (const JsonView& accent : accents) {
    for (const std::string& key : {std::string("*"), name}) {
      if (accent.Has(key)) ReadTracks(tracks, accent[key], skeleton, 1, /*replaces=*/false);
    }
  }
  const int frames = clips[name].Get<int>("frames");
  if (frames < 1 || seconds <= 0) clips[name].Fail("a clip needs frames and time");
  for (int frame = 0; frame <= frames; ++frame) {
    // With 4 frames the times are 0, 0.25, 0.5, 0.75 and 0 again, so the last pose equals the
    // first exactly.
    poses.push_back(PoseAt(tracks, skeleton.bones.size(), Fraction(frame % frames, frames + 1)));
  }
}

std::vector<Vec3> PosedPivots(const Skeleton& skeleton, const Pose& pose) {
  std::vector<Vec3> pivots;
  std::vector<Quat> rotations;
  // Parents must come before their children in the skeleton, since their results are read here.
  for (size_t i = 0; i < pose.size(); ++i) {
    const Bone& bone = skeleton.bones[i];
    const bool isRoot = bone.parent < 0;
    const Quat above = isRoot ? NoRotation : rotations[bone.parent];
    // The shift is turned with the parent. The bone's own rotation moves its children, not its own
    // pivot.
    const Vec3 arm =
        bone.pivot - (isRoot ? Vec3(0) : skeleton.bones[bone.parent].pivot) + pose[i].shift;
    pivots.push_back((isRoot ? Vec3(0) : pivots[bone.parent]) + above * arm);
    rotations.push_back(above * pose[i].rotation);
  }
  return pivots;
}

}  // namespace bake::horse
