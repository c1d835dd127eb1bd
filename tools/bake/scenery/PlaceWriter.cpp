/*
 * Turns a place into the bytes of a binary glTF file. Encode adds the materials first and in
 * order, so that a material's index in the place is also its index in the file. The nodes come
 * next, each bringing its own mesh, and the scene that lists them comes last. Positions, normals
 * and node origins pass through Mirrored on their way into the file, and the corners of each
 * triangle are reordered to match.
 */
#include "bake/scenery/PlaceWriter.h"

#include <nlohmann/json.hpp>

#include "bake/core/ImageTools.h"
#include "bake/gltf/GlbWriter.h"
#include "bake/svg/Svg.h"

namespace bake::scenery {
namespace {

using engine::Json;
using enum GlbWriter::Component;
using enum GlbWriter::Use;

// glTF's numbers for what lies beyond a texture's edge.
enum Wrap { Repeats = 10497, Clamps = 33071 };
constexpr const char* Unlit = "KHR_materials_unlit";

class Writer {
 public:
  Writer(const Place& place, Job& job) : _place(place), _job(job) {}

  std::string Encode() {
    for (const Material& material : _place.materials) AddMaterial(material);
    std::vector<size_t> nodes;
    for (const Node& node : _place.nodes) nodes.push_back(AddNode(node));
    _file.Add("scenes", {{"nodes", nodes}});
    return _file.Encode();
  }

 private:
  size_t AddTexture(const Material& material) {
    // Materials that name the same texture share one embedded picture, so it is rendered and
    // stored once.
    if (!_images.contains(material.texture)) {
      engine::Image image = RenderSvg(_job.Read(material.texture), material.texture);
      BleedColors(image);
      _images[material.texture] = _file.Add(
          "images", {{"bufferView", _file.AddView(image.EncodePng())}, {"mimeType", "image/png"}});
    }
    // Only tile.x is looked at, and it settles the wrap for both directions.
    const Wrap wrap = material.tile.x > 0 ? Repeats : Clamps;
    // The texture and its sampler are new for each material, because two materials may share a
    // picture and yet wrap it differently.
    return _file.Add("textures",
                     {{"source", _images[material.texture]},
                      {"sampler", _file.Add("samplers", {{"wrapS", wrap}, {"wrapT", wrap}})}});
  }

  void AddMaterial(const Material& material) {
    constexpr const char* AlphaModes[]{"OPAQUE", "MASK", "BLEND"};
    Json surface{{"metallicFactor", material.metal}, {"roughnessFactor", material.roughness}};
    if (!material.texture.empty()) surface["baseColorTexture"]["index"] = AddTexture(material);
    // The alpha mode is picked by the number of the enumerator, so AlphaModes has to keep the
    // order of that enum.
    Json entry{{"name", material.name},
               {"pbrMetallicRoughness", surface},
               {"alphaMode", AlphaModes[static_cast<int>(material.alpha)]},
               {"doubleSided", material.isTwoSided}};
    if (material.shading != Material::Shading::Lit) {
      entry["extensions"][Unlit] = Json::object();
      // Assigned rather than appended, so the extension is listed once however many materials are
      // unlit.
      _file["extensionsUsed"] = Json::array({Unlit});
    }
    _file.Add("materials", std::move(entry));
  }

  // Takes `origin` away from each position, since AddNode stores the same origin as the node's
  // translation.
  Json Primitive(const Mesh& mesh, size_t material, Vec3 origin) {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<glm::u16vec4> colors;
    for (const Vertex& vertex : mesh.vertices) {
      positions.push_back(Mirrored(vertex.position - origin));
      normals.push_back(Mirrored(vertex.normal));
      uvs.push_back(vertex.uv);
      // Clamped before scaling, because a channel above 1 would not fit into 16 bits: 0.25 becomes
      // 16384, and 1.5 is stored as 65535.
      colors.emplace_back(glm::round(glm::clamp(vertex.color, 0.f, 1.f) * float{UINT16_MAX}));
    }
    std::vector<uint32_t> indices;
    // Mirroring turns a triangle's winding round, and swapping its last two corners turns it back.
    for (const auto& [a, b, c] : mesh.triangles) indices.insert(indices.end(), {a, c, b});

    Json attributes{{"POSITION", _file.AddPositions(positions)}};
    attributes["TEXCOORD_0"] = _file.AddAccessor(uvs, Float, "VEC2");
    attributes["COLOR_0"] = _file.AddAccessor(colors, UnsignedShort, "VEC4");
    // Unlit surfaces do without normals, which keeps the file smaller.
    if (_place.materials[material].shading == Material::Shading::Lit) {
      attributes["NORMAL"] = _file.AddAccessor(normals, Float, "VEC3");
    }
    return {{"attributes", attributes},
            {"indices", _file.AddAccessor(indices, UnsignedInt, "SCALAR", Indices)},
            {"material", material}};
  }

  size_t AddNode(const Node& node) {
    // Stays null until something is pushed, and null counts as empty below. A node without
    // triangles is thus written without a mesh, as glTF wants at least one primitive in each mesh.
    Json primitives;
    for (const auto& [material, mesh] : node.meshes) {
      if (!mesh.triangles.empty()) primitives.push_back(Primitive(mesh, material, node.origin));
    }
    Json entry{{"name", node.name}, {"translation", ToJson(Mirrored(node.origin))}};
    if (!primitives.empty()) entry["mesh"] = _file.Add("meshes", {{"primitives", primitives}});
    return _file.Add("nodes", std::move(entry));
  }

  const Place& _place;
  Job& _job;
  GlbWriter _file;
  // From a texture's path to its index among the file's images.
  std::map<std::string, size_t> _images;
};

}  // namespace

std::string EncodeGlb(const Place& place, Job& job) { return Writer(place, job).Encode(); }

}  // namespace bake::scenery
