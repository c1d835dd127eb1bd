#include "bake/scenery/PlaceWriter.h"

#include <nlohmann/json.hpp>

#include "bake/core/ImageTools.h"
#include "bake/svg/Svg.h"

namespace bake::scenery {
namespace {

using engine::Json;

// glTF's numbers for kinds of data, buffers and sampling.
enum Code {
  UnsignedShort = 5123,
  UnsignedInt = 5125,
  Float = 5126,
  VertexBuffer = 34962,
  IndexBuffer = 34963,
  Repeats = 10497,
  Clamps = 33071,
};
constexpr const char* Unlit = "KHR_materials_unlit";

// glTF is right-handed.
Vec3 Mirrored(Vec3 v) { return {-v.x, v.y, v.z}; }
Json ToJson(Vec3 v) { return {v.x, v.y, v.z}; }

std::string Word(size_t value) {
  const auto word = static_cast<uint32_t>(value);
  return {reinterpret_cast<const char*>(&word), sizeof word};
}

void Pad(std::string& bytes, char filler) { bytes.resize((bytes.size() + 3) / 4 * 4, filler); }

class Writer {
 public:
  Writer(const Place& place, Job& job) : _place(place), _job(job) {}

  std::string Encode() {
    _json["asset"]["version"] = "2.0";
    _json["scene"] = 0;
    for (const Material& material : _place.materials) AddMaterial(material);
    std::vector<size_t> nodes;
    for (const Node& node : _place.nodes) nodes.push_back(AddNode(node));
    Add("scenes", {{"nodes", nodes}});
    _json["buffers"][0]["byteLength"] = _binary.size();

    std::string text = _json.dump();
    Pad(text, ' ');
    const std::string chunks = Word(text.size()) + "JSON" + text + Word(_binary.size()) +
                               std::string("BIN\0", 4) + _binary;
    constexpr size_t HeaderSize = 12;
    return "glTF" + Word(2) + Word(HeaderSize + chunks.size()) + chunks;
  }

 private:
  size_t Add(const char* list, Json entry) {
    _json[list].push_back(std::move(entry));
    return _json[list].size() - 1;
  }

  size_t AddView(std::string_view bytes, Json view = Json::object()) {
    view.update({{"buffer", 0}, {"byteOffset", _binary.size()}, {"byteLength", bytes.size()}});
    _binary += bytes;
    Pad(_binary, 0);
    return Add("bufferViews", std::move(view));
  }

  template <class T>
  size_t AddAccessor(const std::vector<T>& values, Code component, const char* type) {
    const std::string_view bytes(reinterpret_cast<const char*>(values.data()),
                                 values.size() * sizeof(T));
    const Code target = component == UnsignedInt ? IndexBuffer : VertexBuffer;
    return Add("accessors", {{"bufferView", AddView(bytes, {{"target", target}})},
                             {"componentType", component},
                             {"normalized", component == UnsignedShort},
                             {"count", values.size()},
                             {"type", type}});
  }

  size_t AddTexture(const Material& material) {
    if (!_images.contains(material.texture)) {
      engine::Image image = RenderSvg(_job.Read(material.texture), material.texture);
      BleedColors(image);
      _images[material.texture] =
          Add("images", {{"bufferView", AddView(image.EncodePng())}, {"mimeType", "image/png"}});
    }
    const Code wrap = material.tile.x > 0 ? Repeats : Clamps;
    return Add("textures", {{"source", _images[material.texture]},
                            {"sampler", Add("samplers", {{"wrapS", wrap}, {"wrapT", wrap}})}});
  }

  void AddMaterial(const Material& material) {
    constexpr const char* AlphaModes[]{"OPAQUE", "MASK", "BLEND"};
    Json surface{{"metallicFactor", material.metal}, {"roughnessFactor", material.roughness}};
    if (!material.texture.empty()) surface["baseColorTexture"]["index"] = AddTexture(material);
    Json entry{{"name", material.name},
               {"pbrMetallicRoughness", surface},
               {"alphaMode", AlphaModes[static_cast<int>(material.alpha)]},
               {"doubleSided", material.isTwoSided}};
    if (material.shading != Material::Shading::Lit) {
      entry["extensions"][Unlit] = Json::object();
      _json["extensionsUsed"] = Json::array({Unlit});
    }
    Add("materials", std::move(entry));
  }

  Json Primitive(const Mesh& mesh, size_t material, Vec3 origin) {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<glm::u16vec4> colors;
    Vec3 min(std::numeric_limits<float>::max()), max = -min;
    for (const Vertex& vertex : mesh.vertices) {
      positions.push_back(Mirrored(vertex.position - origin));
      normals.push_back(Mirrored(vertex.normal));
      uvs.push_back(vertex.uv);
      colors.emplace_back(glm::round(glm::clamp(vertex.color, 0.f, 1.f) * float{UINT16_MAX}));
      min = glm::min(min, positions.back());
      max = glm::max(max, positions.back());
    }
    std::vector<uint32_t> indices;
    for (const auto& [a, b, c] : mesh.triangles) indices.insert(indices.end(), {a, c, b});

    Json attributes{{"POSITION", AddAccessor(positions, Float, "VEC3")}};
    _json["accessors"].back().update({{"min", ToJson(min)}, {"max", ToJson(max)}});
    attributes["TEXCOORD_0"] = AddAccessor(uvs, Float, "VEC2");
    attributes["COLOR_0"] = AddAccessor(colors, UnsignedShort, "VEC4");
    if (_place.materials[material].shading == Material::Shading::Lit) {
      attributes["NORMAL"] = AddAccessor(normals, Float, "VEC3");
    }
    return {{"attributes", attributes},
            {"indices", AddAccessor(indices, UnsignedInt, "SCALAR")},
            {"material", material}};
  }

  size_t AddNode(const Node& node) {
    Json primitives;
    for (const auto& [material, mesh] : node.meshes) {
      if (!mesh.triangles.empty()) primitives.push_back(Primitive(mesh, material, node.origin));
    }
    Json entry{{"name", node.name}, {"translation", ToJson(Mirrored(node.origin))}};
    if (!primitives.empty()) entry["mesh"] = Add("meshes", {{"primitives", primitives}});
    return Add("nodes", std::move(entry));
  }

  const Place& _place;
  Job& _job;
  Json _json;
  std::string _binary;
  std::map<std::string, size_t> _images;
};

}  // namespace

std::string EncodeGlb(const Place& place, Job& job) { return Writer(place, job).Encode(); }

}  // namespace bake::scenery
