/*
 * Builds a Model from a binary glTF file. Decode reads the materials and meshes first, then walks
 * the scene's nodes level by level and gives each the parts of the mesh it names. Last it calls
 * ReadMotion with nodeOf, which maps the file's node numbers to the model's. To mirror x,
 * positions, normals, morph offsets and translations have x negated, and rotations have y and z
 * negated. Trouble found on the way goes to GltfFile::Fail, which throws, so no half-read model is
 * returned.
 */
#include "engine/render/Model.h"

#include <numeric>

#include "engine/animation/ModelMotion.h"
#include "engine/render/GltfFile.h"

namespace engine {
namespace {

const Vec3 Mirror{-1, 1, 1};

Vec4 ToVec4(const std::vector<double>& numbers, Vec4 fallback) {
  // Missing numbers keep the fallback and those past the fourth are dropped: {0.5, 0.2} with a
  // fallback of 1 gives (0.5, 0.2, 1, 1).
  for (size_t i = 0; i < numbers.size() && i < 4; ++i) fallback[i] = numbers[i];
  return fallback;
}

Color FromLinear(Vec4 color) { return Color::FromLinear(color, color.a); }

std::shared_ptr<Material> ReadMaterial(GltfFile& file, const tinygltf::Material& source) {
  const auto& surface = source.pbrMetallicRoughness;
  auto material = std::make_shared<Material>();
  material->name = source.name;
  material->color = FromLinear(ToVec4(surface.baseColorFactor, Vec4(1)));
  material->metal = surface.metallicFactor;
  material->roughness = surface.roughnessFactor;
  material->isTwoSided = source.doubleSided;
  if (source.extensions.contains("KHR_materials_unlit")) material->shading = Shading::Baked;
  // Any other alphaMode leaves the material at its default, Opaque.
  if (source.alphaMode == "MASK") material->alpha = AlphaMode::Mask;
  if (source.alphaMode == "BLEND") material->alpha = AlphaMode::Blend;
  if (const int texture = surface.baseColorTexture.index; texture >= 0) {
    material->mainTexture = file.ReadTexture(texture);
    const int sampler = file.Document().textures[texture].sampler;
    // A texture without a sampler repeats, as glTF has it. Only wrapS is asked, so it decides for
    // both directions, and a mirrored repeat counts as repeating.
    material->repeats = sampler < 0 || file.At(file.Document().samplers, sampler).wrapS !=
                                           TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
  }
  return material;
}

using Attributes = std::map<std::string, int>;

// Fills in one member of `count` elements, which it makes when the attribute is there.
template <class T, class Store>
void ReadAttribute(const GltfFile& file, const Attributes& attributes, const std::string& name,
                   size_t count, std::vector<T>& elements, Store store) {
  const auto found = attributes.find(name);
  if (found == attributes.end()) return;
  const std::vector<Vec4> values = file.ReadVectors(found->second);
  if (values.size() != count) file.Fail("a mesh's attributes differ in length");
  // An earlier attribute may have made the elements already; resizing to the same count keeps what
  // it filled in. New elements start with their defaults, such as a normal that points up.
  elements.resize(count);
  for (size_t i = 0; i < count; ++i) store(elements[i], values[i]);
}

Geometry ReadVertices(const GltfFile& file, const tinygltf::Primitive& primitive) {
  if (!primitive.attributes.contains("POSITION")) file.Fail("a mesh has no positions");
  // The positions set the length that every other attribute and morph target must match.
  const size_t count =
      file.At(file.Document().accessors, primitive.attributes.at("POSITION")).count;
  const auto read = [&](const char* name, auto& elements, auto store) {
    ReadAttribute(file, primitive.attributes, name, count, elements, store);
  };
  Geometry geometry;
  read("POSITION", geometry.vertices,
       [](MeshVertex& v, Vec3 value) { v.position = value * Mirror; });
  read("NORMAL", geometry.vertices, [](MeshVertex& v, Vec3 value) { v.normal = value * Mirror; });
  read("TEXCOORD_0", geometry.vertices, [](MeshVertex& v, Vec2 value) { v.uv = value; });
  // glTF's vertex colours are linear, while MeshVertex holds sRGB.
  read("COLOR_0", geometry.vertices,
       [](MeshVertex& v, Vec4 value) { v.color = FromLinear(value).ToPixel(); });
  // Any one of the next four attributes makes the skin, and members without an attribute keep
  // SkinVertex's defaults. Joints are clamped because converting a float that does not fit a byte
  // is undefined.
  read("JOINTS_0", geometry.skin,
       [](SkinVertex& v, Vec4 value) { v.joints = glm::clamp(value, 0.f, 255.f); });
  read("WEIGHTS_0", geometry.skin, [](SkinVertex& v, Vec4 value) { v.weights = value; });
  read("_PAINT", geometry.skin, [](SkinVertex& v, Vec4 value) { v.paint = value; });
  read("_FINISH", geometry.skin, [](SkinVertex& v, Vec2 value) { v.finish = value; });

  const auto mirror = [](Vec3& offset, Vec3 value) { offset = value * Mirror; };
  // A target may lack positions or normals; that list then stays empty, and Mesh::Morphed passes
  // over it.
  for (const Attributes& target : primitive.targets) {
    MorphTarget& morph = geometry.morphs.emplace_back();
    ReadAttribute(file, target, "POSITION", count, morph.positions, mirror);
    ReadAttribute(file, target, "NORMAL", count, morph.normals, mirror);
  }
  return geometry;
}

std::shared_ptr<Mesh> ReadMesh(const GltfFile& file, const tinygltf::Primitive& primitive) {
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES) file.Fail("only triangles can be drawn");
  Geometry geometry = ReadVertices(file, primitive);
  auto& [vertices, indices, skin, morphs] = geometry;
  // Without indices the vertices are used in order, three to a triangle.
  if (primitive.indices < 0) {
    indices.resize(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
  } else {
    for (const double index : file.ReadNumbers(primitive.indices)) {
      // Written as a negated test so that NaN fails too. It must come before the cast, which is
      // undefined for numbers out of range.
      if (!(index >= 0 && index < vertices.size())) file.Fail("a triangle names no vertex");
      indices.push_back(static_cast<uint32_t>(index));
    }
  }
  // glTF's corners run counter-clockwise seen from the front and Mesh's run clockwise, so 0, 1, 2
  // becomes 0, 2, 1. Indices left over after the last whole triangle are not touched.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  auto mesh = std::make_shared<Mesh>(std::move(geometry));
  mesh->LetGoOnceUploaded();
  return mesh;
}

std::vector<std::vector<MeshPart>> ReadMeshes(GltfFile& file) {
  // Each is made once, in the file's order, so that primitives can find it by index and share it.
  // A primitive that names none gets a plain one of its own.
  std::vector<std::shared_ptr<Material>> materials;
  for (const auto& source : file.Document().materials)
    materials.push_back(ReadMaterial(file, source));
  std::vector<std::vector<MeshPart>> meshes;
  for (const tinygltf::Mesh& mesh : file.Document().meshes) {
    auto& parts = meshes.emplace_back();
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
      parts.push_back({ReadMesh(file, primitive), primitive.material < 0
                                                      ? std::make_shared<Material>()
                                                      : file.At(materials, primitive.material)});
    }
  }
  return meshes;
}

Model::Node ReadNode(const GltfFile& file, const tinygltf::Node& source, int parent) {
  if (!source.matrix.empty())
    file.Fail("a node needs a translation, rotation and scale, not a matrix");
  // glTF stores x, y, z, w, while Quat takes w first. A mirror in x keeps turns about x and
  // reverses those about y and z, which is why only y and z change sign below.
  const Vec4 turn = ToVec4(source.rotation, {0, 0, 0, 1});
  return {source.name,
          parent,
          Vec3(ToVec4(source.translation, Vec4(0))) * Mirror,
          Quat(turn.w, turn.x, -turn.y, -turn.z),
          ToVec4(source.scale, Vec4(1)),
          {},
          source.skin};
}

}  // namespace

std::shared_ptr<Model> Model::Decode(std::string_view bytes, const std::string& name) {
  GltfFile file(bytes, name);
  const tinygltf::Model& document = file.Document();
  const auto meshes = ReadMeshes(file);

  struct Pending {
    int source, parent;
  };
  std::vector<Pending> pending;
  // The default scene is -1 when the file names none, and the first is taken then.
  for (const int root : file.At(document.scenes, std::max(document.defaultScene, 0)).nodes) {
    pending.push_back({root, -1});
  }
  auto model = std::make_shared<Model>();
  // Nodes that the scene does not reach keep -1.
  std::vector<int> nodeOf(document.nodes.size(), -1);
  // The list grows while it is walked, and entry i becomes node i of the model. A child can
  // therefore name i as its parent before it is read itself, and comes after it.
  for (int i = 0; i < std::ssize(pending); ++i) {
    // A node that is its own descendant would make the list grow for ever; this ends the walk.
    if (i > std::ssize(document.nodes)) file.Fail("its nodes do not form a tree");
    const tinygltf::Node& source = file.At(document.nodes, pending[i].source);
    Node& node = model->nodes.emplace_back(ReadNode(file, source, pending[i].parent));
    nodeOf[pending[i].source] = i;
    // The parts are copied but their pointers are not remade, so nodes that name the same mesh
    // share its vertices and materials.
    if (source.mesh >= 0) node.parts = file.At(meshes, source.mesh);
    for (const int child : source.children) pending.push_back({child, i});
  }
  ReadMotion(file, nodeOf, *model);
  return model;
}

}  // namespace engine
