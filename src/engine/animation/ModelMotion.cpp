/*
 * Turns the skins and animations of a glTF file into the model's own. ReadMotion reads the skins
 * first, then the clips, then checks the skinned meshes against those skins and gives them wider
 * bounds. The file's space becomes the engine's by mirroring the x axis, which is done to
 * matrices, positions and rotations alike, so a change to one of them needs the same change in the
 * others.
 */
#include "engine/animation/ModelMotion.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

using Channel = AnimationClip::Channel;

// An entry below 0 stands for a node that the scene leaves out. Refusing it here keeps negative
// indices out of the skins and channels.
int NodeAt(const GltfFile& file, const std::vector<int>& nodeOf, int index) {
  if (file.At(nodeOf, index) < 0) file.Fail("a skin or a clip uses a node outside the scene");
  return nodeOf[index];
}

// The joints keep the file's order, because the vertices name a joint by its place in that list.
Model::Skin ReadSkin(const GltfFile& file, const tinygltf::Skin& source,
                     const std::vector<int>& nodeOf) {
  constexpr size_t Numbers = 16;
  if (std::ssize(source.joints) > MaxJoints) file.Fail("a skin has too many joints");
  const std::vector<double> numbers = file.ReadNumbers(source.inverseBindMatrices);
  // Each joint takes 16 numbers, so 3 joints need at least 48; numbers beyond those are ignored.
  if (numbers.size() < source.joints.size() * Numbers) file.Fail("a skin lacks matrices");

  // The mirror is its own inverse, so having it on both sides restates the same transform in the
  // mirrored space: a translation of (2, 3, 4) becomes (-2, 3, 4).
  const Mat4 mirror = ComposeMatrix(Vec3(0), NoRotation, {-1, 1, 1});
  Model::Skin skin;
  for (size_t joint = 0; joint < source.joints.size(); ++joint) {
    Mat4 matrix;
    // The numbers come column by column, and the first index picks the column: number 13 lands in
    // matrix[3][1], the y of the translation.
    for (size_t i = 0; i < Numbers; ++i)
      matrix[i / 4][i % 4] = static_cast<float>(numbers[joint * Numbers + i]);
    skin.push_back({NodeAt(file, nodeOf, source.joints[joint]), mirror * matrix * mirror});
  }
  return skin;
}

Channel ReadChannel(const GltfFile& file, const tinygltf::AnimationChannel& source,
                    const tinygltf::AnimationSampler& sampler, int node) {
  // With the signs that take each into the engine's space.
  static const std::map<std::string, std::pair<Channel::Target, Vec4>> targets{
      {"translation", {Channel::Target::Position, {-1, 1, 1, 1}}},
      {"rotation", {Channel::Target::Rotation, {1, -1, -1, 1}}},
      {"scale", {Channel::Target::Scale, Vec4(1)}},
      {"weights", {Channel::Target::Morph, Vec4(1)}}};
  const auto target = targets.find(source.target_path);
  // A cubic spline has two tangents beside each value, which the division into one value per key
  // below does not allow for.
  if (target == targets.end() || sampler.interpolation == "CUBICSPLINE")
    file.Fail("a clip's channel is not supported");

  const std::vector<double> times = file.ReadNumbers(sampler.input);
  const std::vector<double> numbers = file.ReadNumbers(sampler.output);
  // The numbers that belong to one key: 10 keys with 30 numbers give 3, with 40 they give 4. For
  // morph weights it is the number of weights, of which a Vec4 holds four at most.
  const size_t width = numbers.size() / times.size();
  if (width == 0 || width > 4 || !std::is_sorted(times.begin(), times.end()))
    file.Fail("a clip's keys are out of order");

  Channel channel{
      node, target->second.first, sampler.interpolation == "STEP", {times.begin(), times.end()}};
  for (size_t key = 0; key < times.size(); ++key) {
    // Components that the file does not give stay 0, such as the w of a position.
    Vec4 value(0);
    for (size_t i = 0; i < width; ++i) value[i] = static_cast<float>(numbers[key * width + i]);
    channel.values.push_back(value * target->second.second);
  }
  return channel;
}

AnimationClip ReadClip(const GltfFile& file, const tinygltf::Animation& source,
                       const std::vector<int>& nodeOf) {
  AnimationClip clip{source.name};
  if (source.extras.Has("loops") && source.extras.Get("loops").Get<bool>())
    clip.wrap = WrapMode::Loop;
  if (source.extras.Has("stride"))
    clip.stride = static_cast<float>(source.extras.Get("stride").GetNumberAsDouble());
  for (const auto& channel : source.channels) {
    clip.channels.push_back(ReadChannel(file, channel, file.At(source.samplers, channel.sampler),
                                        NodeAt(file, nodeOf, channel.target_node)));
    // The keys are sorted, so the last one is the channel's latest. Channels that end at 1.5 and 2
    // seconds need a clip of 2.
    clip.length = std::max(clip.length, clip.channels.back().times.back());
  }
  return clip;
}

// A limb leaves the box that it rests in, so every skinned mesh gets the box of the whole, and a
// margin.
void WidenBounds(Model& model) {
  // A share of the box's diagonal: a whole of 3 by 4 by 12 has a diagonal of 13, so it grows by
  // 2.6 on every side.
  constexpr float Margin = 0.2f;
  std::vector<Mesh*> meshes;
  Bounds whole;
  for (const Model::Node& node : model.nodes) {
    for (const MeshPart& part : node.parts) {
      if (node.skin < 0) continue;
      meshes.push_back(part.mesh.get());
      whole.Include(part.mesh->GetBounds().min);
      whole.Include(part.mesh->GetBounds().max);
    }
  }
  // This waits until the whole is complete. A mesh that several nodes share may come up twice,
  // which only sets the same box again.
  for (Mesh* mesh : meshes) {
    const float margin = glm::length(whole.Size()) * Margin;
    mesh->SetBounds({whole.min - margin, whole.max + margin});
  }
}

// Joint numbers count from 0, so with 20 joints 19 is the highest allowed. All four numbers of a
// vertex are checked, whatever their weights, and a mesh without skin data fails as well.
void CheckJoints(const GltfFile& file, const Model& model, const Model::Node& node) {
  const size_t count = file.At(model.skins, node.skin).size();
  for (const MeshPart& part : node.parts) {
    const auto& skin = part.mesh->GetGeometry().skin;
    const auto isStray = [count](const SkinVertex& v) {
      return std::max({v.joints.x, v.joints.y, v.joints.z, v.joints.w}) >= count;
    };
    if (skin.empty() || std::any_of(skin.begin(), skin.end(), isStray))
      file.Fail("a mesh does not fit its skin");
  }
}

}  // namespace

// The model's nodes must be filled in already, as their skin indices are used here to look up the
// skins just read.
void ReadMotion(const GltfFile& file, const std::vector<int>& nodeOf, Model& model) {
  for (const auto& skin : file.Document().skins)
    model.skins.push_back(ReadSkin(file, skin, nodeOf));
  for (const auto& clip : file.Document().animations)
    model.clips.push_back(ReadClip(file, clip, nodeOf));
  for (const Model::Node& node : model.nodes) {
    if (node.skin >= 0) CheckJoints(file, model, node);
  }
  WidenBounds(model);
}

}  // namespace engine
