/*
 * Turns a finished horse into glTF nodes, meshes and animations. Vectors are mirrored on the way
 * out, and rotations and the winding of triangles are changed to match. The skeleton goes first,
 * so that parts and clips can refer to bones by their index; the parts go next and note which
 * nodes the wind moves; the clips then animate the bones and those nodes. A vertex keeps just its
 * few strongest bones.
 */
#include "bake/horse/HorseWriter.h"

#include <algorithm>
#include <map>
#include <numeric>

#include <meshoptimizer.h>

#include "bake/gltf/GlbWriter.h"
#include "bake/horse/Curves.h"

namespace bake::horse {
namespace {

using namespace engine;

// One JOINTS_0 and one WEIGHTS_0 attribute hold four values each.
constexpr int BonesPerVertex = 4;

struct Influences {
  // A byte for each index, so a skeleton can have 256 bones at most.
  glm::u8vec4 bones{0};
  Vec4 weights{0};
};

// Sorts bone indices by weight, with the lower index first among equals, and stops at the first
// negligible one, as the rest are no larger. It needs at least four weights, one of them above
// 0.005, because what is kept is divided by its sum. Of 0.5, 0.3, 0.1, 0.06 and 0.04 the last is
// dropped, and 0.5 becomes about 0.52.
Influences Strongest(const Weights& weights) {
  constexpr float Negligible = 0.005f;
  std::vector<size_t> order(weights.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return weights[a] > weights[b]; });
  Influences strongest;
  for (int i = 0; i < BonesPerVertex && weights[order[i]] > Negligible; ++i) {
    strongest.bones[i] = order[i];
    strongest.weights[i] = weights[order[i]];
  }
  strongest.weights /= glm::dot(strongest.weights, Vec4(1));
  return strongest;
}

template <class Items, class Function>
auto Each(const Items& items, Function of) {
  // The call inside decltype is never run, so an empty list is fine and gives an empty list.
  std::vector<decltype(of(items.front()))> values;
  for (const auto& item : items) values.push_back(of(item));
  return values;
}

// Offsets start at exactly zero, so a piece that no wind was set for needs no tolerance here.
bool IsBlown(const Piece& mesh) {
  return std::any_of(mesh.vertices.begin(), mesh.vertices.end(),
                     [](auto& v) { return v.windOffset != Vec3(0); });
}

class Writer {
 public:
  explicit Writer(const Horse& horse) : _horse(horse) {}

  // The order matters: AddClip reads the nodes that AddPart has noted.
  std::string Encode() {
    AddSkeleton();
    for (const Part& part : _horse.parts) AddPart(part);
    for (const Clip& clip : _horse.clips) AddClip(clip);
    return _file.Encode();
  }

 private:
  // Bones have no rotation at rest, so the difference of two pivots is the whole offset: a pivot
  // at height 1.2 under a parent at 1.0 gives 0.2. A root is measured from the origin.
  Vec3 RestOffset(size_t index) const {
    const Bone& bone = _horse.skeleton.bones[index];
    return bone.pivot - (bone.parent < 0 ? Vec3(0) : _horse.skeleton.bones[bone.parent].pivot);
  }

  // Without a parent the node goes straight into the scene. A parent must have been added already,
  // since its list of children is written here.
  size_t AddNode(Json node, int parent = -1) {
    const size_t index = _file.Add("nodes", std::move(node));
    (parent < 0 ? _file["scenes"][0]["nodes"] : _file["nodes"][parent]["children"])
        .push_back(index);
    return index;
  }

  // The bones are the first nodes, so a bone's index is its node's.
  void AddSkeleton() {
    const auto& bones = _horse.skeleton.bones;
    Json joints;
    // Bones are added in order, so a parent has to stand before its children in the skeleton.
    for (size_t i = 0; i < bones.size(); ++i) {
      joints.push_back(
          AddNode({{"name", bones[i].name}, {"translation", ToJson(Mirrored(RestOffset(i)))}},
                  bones[i].parent));
    }
    // With no rotation or scale at rest, moving back by the pivot is the whole inverse.
    const auto inverses = Each(bones, [](auto& bone) {
      return ComposeMatrix(-Mirrored(bone.pivot), NoRotation, Vec3(1));
    });
    // This is the only skin, which is why every part can name skin 0.
    _file.Add("skins", {{"joints", joints},
                        {"inverseBindMatrices",
                         _file.AddAccessor(inverses, GlbWriter::Float, "MAT4", GlbWriter::Other)}});
  }

  void AddPart(const Part& part) {
    const size_t material = _file.Add(
        "materials", {{"name", part.name}, {"pbrMetallicRoughness", {{"metallicFactor", 0}}}});
    Json primitive{{"attributes", Attributes(part.mesh)},
                   {"indices", Indices(part.mesh)},
                   {"material", material}};
    const auto& vertices = part.mesh.vertices;
    // The blown shape is stored as the mesh's one morph target, as offsets from the rest shape. A
    // clip later drives its weight.
    if (IsBlown(part.mesh)) {
      primitive["targets"][0] = {
          {"POSITION",
           _file.AddPositions(Each(vertices, [](auto& v) { return Mirrored(v.windOffset); }))},
          {"NORMAL",
           Floats(Each(vertices, [](auto& v) { return Mirrored(v.windNormalOffset); }), "VEC3")}};
    }
    // The first part that names a group makes its node, and later parts of the group go under the
    // same one.
    if (!part.group.empty() && !_groups.contains(part.group))
      _groups[part.group] = AddNode({{"name", part.group}});
    const size_t mesh =
        _file.Add("meshes", {{"name", part.name}, {"primitives", Json::array({primitive})}});
    const size_t node = AddNode({{"name", part.name}, {"mesh", mesh}, {"skin", 0}},
                                part.group.empty() ? -1 : _groups[part.group]);
    if (IsBlown(part.mesh)) _blownNodes.push_back(node);
  }

  Json Attributes(const Piece& mesh) {
    const auto& vertices = mesh.vertices;
    // Worked out once, so that the joints and the weights below come from the same choice of
    // bones.
    const auto influences = Each(vertices, [](auto& v) { return Strongest(v.weights); });
    Json attributes = Essentials(mesh, influences);
    // The slot of a part's textures, in the vertices' colour: red for the second, green for the
    // third.
    if (std::any_of(vertices.begin(), vertices.end(), [](auto& v) { return v.slot > 0; })) {
      attributes["COLOR_0"] =
          Floats(Each(vertices,
                      [](auto& v) { return Vec4(v.slot == 1 ? 1 : 0, v.slot == 2 ? 1 : 0, 0, 1); }),
                 "VEC4");
    }
    return attributes;
  }

  Json Essentials(const Piece& mesh, const std::vector<Influences>& influences) {
    const auto& vertices = mesh.vertices;
    // All lists run over the same vertices in the same order, as glTF demands. It also wants a
    // leading underscore on attributes that it does not define itself.
    return {{"POSITION",
             _file.AddPositions(Each(vertices, [](auto& v) { return Mirrored(v.position); }))},
            {"NORMAL",
             Floats(Each(vertices, [](auto& v) { return Mirrored(glm::normalize(v.normal)); }),
                    "VEC3")},
            {"TEXCOORD_0", Floats(Each(vertices, [](auto& v) { return v.uv; }), "VEC2")},
            {"JOINTS_0", _file.AddAccessor(Each(influences, [](auto& i) { return i.bones; }),
                                           GlbWriter::UnsignedByte, "VEC4")},
            {"WEIGHTS_0", Floats(Each(influences, [](auto& i) { return i.weights; }), "VEC4")},
            {"_PAINT", Floats(Each(vertices, [](auto& v) { return v.paint; }), "VEC4")},
            {"_FINISH",
             Floats(Each(vertices, [](auto& v) { return Vec2(v.openness, v.gloss); }), "VEC2")}};
  }

  size_t Indices(const Piece& mesh) {
    std::vector<uint32_t> indices;
    // Mirroring turns triangles inside out, so two corners are swapped to face them outwards
    // again.
    for (const auto& [a, b, c] : mesh.triangles) indices.insert(indices.end(), {a, c, b});
    // This reorders triangles but not vertices, so the indices still fit the attributes already
    // written.
    meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(),
                                mesh.vertices.size());
    return _file.AddAccessor(indices, GlbWriter::UnsignedInt, "SCALAR", GlbWriter::Indices);
  }

  template <class T>
  size_t Floats(const std::vector<T>& values, const char* type,
                GlbWriter::Use use = GlbWriter::Vertices) {
    return _file.AddAccessor(values, GlbWriter::Float, type, use);
  }

  size_t Times(float seconds, int count) {
    std::vector<float> times;
    // A single frame is put at 0 and does not reach Fraction.
    for (int i = 0; i < count; ++i) times.push_back(count > 1 ? seconds * Fraction(i, count) : 0);
    const size_t accessor = Floats(times, "SCALAR", GlbWriter::Other);
    // glTF requires the bounds of key times. The times only rise, so the first and the last are
    // the bounds.
    _file["accessors"][accessor].update({{"min", {times.front()}}, {"max", {times.back()}}});
    return accessor;
  }

  void AddClip(const Clip& clip) {
    Json animation{{"name", clip.name}, {"extras", {{"loops", true}, {"stride", clip.stride}}}};
    const size_t everyFrame = Times(clip.seconds, std::ssize(clip.poses));
    // One key at time 0, shared by all channels of the clip that do not change.
    const size_t once = Times(0, 1);
    const auto addChannel = [&](size_t node, const char* path, auto values, const char* type) {
      // The values are compared exactly, and a channel that stays the same is cut down to a single
      // key. `values` is the channel's own copy, so the cut does not touch the caller's list.
      const bool isSteady =
          std::count(values.begin(), values.end(), values.front()) == std::ssize(values);
      if (isSteady) values.resize(1);
      animation["samplers"].push_back({{"input", isSteady ? once : everyFrame},
                                       {"output", Floats(values, type, GlbWriter::Other)}});
      animation["channels"].push_back({{"sampler", animation["samplers"].size() - 1},
                                       {"target", {{"node", node}, {"path", path}}}});
    };
    for (size_t bone = 0; bone < _horse.skeleton.bones.size(); ++bone) {
      const auto turns = Each(clip.poses, [bone](const Pose& pose) {
        const Quat q = pose[bone].rotation;
        // Mirroring x keeps the turn about x and reverses those about y and z.
        return Vec4(q.x, -q.y, -q.z, q.w);
      });
      const auto places = Each(clip.poses, [&](const Pose& pose) {
        return Mirrored(RestOffset(bone) + pose[bone].shift);
      });
      addChannel(bone, "rotation", turns, "VEC4");
      // A bone that is never shifted needs no channel: its node already rests at the same offset.
      if (std::any_of(clip.poses.begin(), clip.poses.end(),
                      [bone](auto& pose) { return pose[bone].shift != Vec3(0); })) {
        addChannel(bone, "translation", places, "VEC3");
      }
    }
    // A part has one morph target, so the wind's strength is one number for each frame, and there
    // must be as many as there are poses.
    for (const size_t node : _blownNodes)
      addChannel(node, "weights", std::vector{clip.wind}, "SCALAR");
    _file.Add("animations", std::move(animation));
  }

  const Horse& _horse;
  GlbWriter _file;
  std::map<std::string, int> _groups;
  // Filled by AddPart and read by AddClip.
  std::vector<size_t> _blownNodes;
};

}  // namespace

std::string EncodeGlb(const Horse& horse) { return Writer(horse).Encode(); }

}  // namespace bake::horse
