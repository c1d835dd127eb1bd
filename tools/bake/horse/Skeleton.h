// The bones of horse and jockey in their standing pose, in which none is turned. A paired bone
// becomes NAME.R and NAME.L.
#pragma once

#include <string>
#include <valarray>
#include <vector>

#include "engine/base/JsonView.h"

namespace bake::horse {

using engine::JsonView;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// How much each bone moves a vertex.
using Weights = std::valarray<float>;

inline const Vec3 MirrorX{-1, 1, 1};

struct Bone {
  std::string name;
  int parent;  // It comes earlier in the list; -1 for the root.
  int opposite;
  Vec3 pivot;
};

struct Skeleton {
  explicit Skeleton(const JsonView& description);

  // The bare name of a pair means its right bone. Fails at `place` when there is no such bone.
  int IndexOf(const std::string& name, const JsonView& place) const;
  Weights None() const { return Weights(0.f, bones.size()); }
  Weights Mirrored(const Weights& weights) const;

  std::vector<Bone> bones;
};

// One bone, or a list of them that take over from each other evenly along a shape. "skin" stands
// for whatever moves the body at that place.
class BoneChain {
 public:
  BoneChain(const Skeleton& skeleton, const JsonView& names);

  bool UsesSkin() const;
  Weights At(float along, const Weights& skin = {}) const;

 private:
  static constexpr int Skin = -1;
  std::vector<int> _bones;
  size_t _boneCount;
};

}  // namespace bake::horse
