/*
 * Turns a description into a flat list of bones, and chains of bone names into weights over that
 * list. Indices link everything: parents point backwards, and opposites let weights be mirrored by
 * moving each to another slot.
 */
#include "bake/horse/Skeleton.h"

#include <algorithm>

namespace bake::horse {

Skeleton::Skeleton(const JsonView& description) {
  for (const auto& [name, bone] : description.Members()) {
    bone.AllowOnly({"parent", "pos", "pair"});
    // Searches only the bones read so far, so a parent has to be described before its children.
    const int parent = bone.Has("parent") ? IndexOf(bone.Get<std::string>("parent"), bone) : -1;
    const int index = std::ssize(bones);
    const Vec3 pivot = bone.Get<Vec3>("pos");
    if (bone.Get("pair", false)) {
      // A pair at index 3 becomes right bone 3 and left bone 4, each the other's opposite. The
      // left one hangs from its parent's opposite, which for an unpaired parent is that same bone.
      bones.push_back({name + ".R", parent, index + 1, pivot});
      bones.push_back(
          {name + ".L", parent < 0 ? parent : bones[parent].opposite, index, pivot * MirrorX});
    } else {
      bones.push_back({name, parent, index, pivot});
    }
  }
}

int Skeleton::IndexOf(const std::string& name, const JsonView& place) const {
  for (int i = 0; i < std::ssize(bones); ++i) {
    if (bones[i].name == name || bones[i].name == name + ".R") return i;
  }
  place.Fail("there is no bone \"" + name + '"');
}

Weights Skeleton::Mirrored(const Weights& weights) const {
  Weights mirrored = None();
  for (size_t i = 0; i < bones.size(); ++i) mirrored[bones[i].opposite] = weights[i];
  return mirrored;
}

BoneChain::BoneChain(const Skeleton& skeleton, const JsonView& names)
    : _boneCount(skeleton.bones.size()) {
  for (const auto& name :
       names.IsArray() ? names.AsList<std::string>() : std::vector{names.As<std::string>()}) {
    _bones.push_back(name == "skin" ? Skin : skeleton.IndexOf(name, names));
  }
  if (_bones.empty()) names.Fail("expected a bone");
}

bool BoneChain::UsesSkin() const {
  return std::find(_bones.begin(), _bones.end(), Skin) != _bones.end();
}

Weights BoneChain::At(float along, const Weights& skin) const {
  Weights weights(0.f, _boneCount);
  const float place = engine::Clamp01(along) * static_cast<float>(_bones.size() - 1);
  for (size_t i = 0; i < _bones.size(); ++i) {
    // Neighbouring bones share linearly: with three bones, 0.25 along is place 0.5, so the first
    // two get half each.
    const float share = std::max(0.f, 1 - std::abs(place - static_cast<float>(i)));
    if (_bones[i] != Skin) {
      weights[_bones[i]] += share;
    } else if (skin.size() == _boneCount) {
      // Without skin weights of the right length this share is dropped, and the sum falls below 1.
      weights += skin * share;
    }
  }
  return weights;
}

}  // namespace bake::horse
