/*
 * Turns a JSON description into a place of materials, nodes and lamps. Define first gathers the
 * definitions of the file and its includes, since items look them up by name. Add then walks each
 * node's items recursively, handing a Context down by value, and AddCopy ends each branch in a
 * lamp or in a mesh appended to the newest node. Regroup, if asked for, rearranges the finished
 * nodes by material.
 */
#include "bake/scenery/Place.h"

#include "bake/scenery/Copies.h"
#include "bake/scenery/Shapes.h"

namespace bake::scenery {
namespace {

using engine::Color;
using engine::JsonView;

constexpr int DeepestNesting = 24;

template <class Enum>
Enum ReadChoice(const JsonView& owner, std::string_view key, std::vector<std::string> names) {
  const auto found = std::ranges::find(names, owner.Get(key, names.front()));
  if (found == names.end()) owner[key].Fail(fmt::format("expected {}", fmt::join(names, " or ")));
  // The names must stand in the order of the enumerators, as the position becomes the value. The
  // first name is also the default.
  return static_cast<Enum>(found - names.begin());
}

Material ReadMaterial(const std::string& name, const JsonView& json) {
  json.AllowOnly(
      {"texture", "tile", "shading", "alpha", "twoSided", "shadow", "metal", "roughness"});
  Material material{.name = name};
  if (json.Has("texture")) {
    material.texture = PlacesFolder + "textures/" + json.Get<std::string>("texture") + ".svg";
  }
  material.tile = json.Get("tile", Vec2(0));
  material.shading = ReadChoice<Material::Shading>(json, "shading", {"baked", "glow", "lit"});
  material.alpha = ReadChoice<Material::Alpha>(json, "alpha", {"opaque", "mask", "blend"});
  material.isTwoSided = json.Get("twoSided", false);
  // Masked, blended and glowing materials cast no shadow unless "shadow" says so.
  material.castsShadow = json.Get("shadow", material.alpha == Material::Alpha::Opaque &&
                                                material.shading != Material::Shading::Glow);
  material.metal = json.Get("metal", 0.f);
  material.roughness = json.Get("roughness", 1.f);
  return material;
}

// Leaves a node for each material, and of each of the old nodes a plain copy to cast its shadow.
void Regroup(Place& place) {
  std::vector<Node> nodes;
  // These come first, so that a material's index is also that of its node. Three materials and two
  // old nodes give nodes 0 to 2, then two casters at 3 and 4.
  for (const Material& material : place.materials) nodes.push_back({.name = material.name});
  // The index that the "shadow" material gets when it is added below, so it must be taken before
  // that.
  const size_t plain = place.materials.size();
  for (const Node& node : place.nodes) {
    Node caster{.name = node.name + "Shadow"};
    for (const auto& [material, mesh] : node.meshes) {
      nodes[material].meshes[material].Append(mesh, Mat4(1));
      if (place.materials[material].castsShadow) caster.meshes[plain].Append(mesh, Mat4(1));
    }
    nodes.push_back(std::move(caster));
  }
  // It casts no shadow itself, so Occluders does not take in the same triangles twice.
  place.materials.push_back(
      {.name = "shadow", .shading = Material::Shading::Glow, .castsShadow = false});
  place.nodes = std::move(nodes);
}

// What an item hands down to the items that it holds.
struct Context {
  Mat4 matrix{1};
  // Empty until an item names one; a shape that is reached without any fails in AddCopy.
  std::optional<size_t> material;
  Vec4 color{1};
  Vec4 region{0, 0, 1, 1};
  float cell = std::numeric_limits<float>::max();
  // Grows by one with each item passed through, but not with a list.
  int depth = 0;
};

// Serves for one place only, as Build moves the result out.
class Builder {
 public:
  explicit Builder(Job& job) : _job(job) {}

  Place Build(const JsonView& description) {
    Define(description, 0);
    for (const auto& [name, item] : description["nodes"].Members()) {
      // Must come before Add, which puts its meshes into the last node.
      _place.nodes.push_back({.name = name});
      if (item.IsObject()) _place.nodes.back().origin = item.Get("pivot", Vec3(0));
      Add(item, {});
    }
    if (description.Get("regroup", false)) Regroup(_place);
    return std::move(_place);
  }

 private:
  void Define(const JsonView& file, int depth) {
    file.AllowOnly(
        {"include", "colors", "materials", "paths", "parts", "nodes", "light", "regroup"});
    // A circle of includes has no other end. A file at depth 24 is still read, and one at 25
    // fails.
    if (depth > DeepestNesting) file.Fail("it includes itself");
    for (const auto& name :
         file.Has("include") ? file["include"].AsList<std::string>() : std::vector<std::string>()) {
      // Includes are read before the file's own definitions, so that the file can replace theirs.
      // Among includes, a later one wins over an earlier one, and the light follows the same rule.
      Define(_job.ReadJson(PlacesFolder + "parts/" + name + ".json"), depth + 1);
    }
    if (file.Has("light")) _place.light = file["light"];
    for (const auto& [key, definitions] : {std::pair{"colors", &_colors},
                                           {"materials", &_materials},
                                           {"paths", &_paths},
                                           {"parts", &_parts}}) {
      if (!file.Has(key)) continue;
      for (const auto& [name, value] : file[key].Members()) {
        definitions->insert_or_assign(name, value);
      }
    }
  }

  // Each item has one random stream, drawn from in a fixed order: first its copies, then for each
  // copy the shade, and the pick or the slide of the texture. A new draw in between would change
  // all that follow it.
  void Add(const JsonView& item, const Context& outer) {
    if (item.IsArray()) {
      for (const JsonView& element : item.Elements()) Add(element, outer);
      return;
    }
    item.AllowOnly({"box",     "beam",   "card",   "lathe",   "ball",   "tube",   "sweep",
                    "extrude", "part",   "group",  "pick",    "lamp",   "size",   "open",
                    "sides",   "smooth", "radius", "profile", "depth",  "range",  "at",
                    "turn",    "scale",  "repeat", "along",   "mirror", "jitter", "material",
                    "color",   "vary",   "region", "project", "cell",   "pivot"});
    if (outer.depth > DeepestNesting) item.Fail("a part holds itself");
    // Seeded by where the item stands, so an edit elsewhere leaves it alone.
    engine::RandomStream random(Seed(item, outer.matrix));
    size_t index = 0;
    for (const Mat4& copy : PlaceCopies(item, _paths, random)) {
      Context context = Inherit(item, outer, index++, random);
      // The copy's own placement applies first, then that of whatever holds it.
      context.matrix = outer.matrix * copy;
      AddCopy(item, context, random);
    }
  }

  static uint64_t Seed(const JsonView& item, const Mat4& matrix) {
    constexpr uint64_t Prime = 1099511628211;
    // Items with equally many keys, the same outer position and the same "at" get the same seed,
    // and so the same stream.
    uint64_t seed = item.Members().size();
    const auto mix = [&](Vec3 point) {
      // Rounds to hundredths, so 1.234 counts as 123 and tiny errors of arithmetic rarely change
      // the seed. Overflow wraps round, as is defined for unsigned numbers.
      for (int axis = 0; axis < 3; ++axis) seed = seed * Prime + std::lround(point[axis] * 100);
    };
    mix(matrix[3]);
    // Mixed in only when "at" begins with a number, and so is a single point.
    if (item.Has("at") && item["at"].At(0).IsNumber()) mix(item.Get<Vec3>("at"));
    return seed;
  }

  Context Inherit(const JsonView& item, Context context, size_t copy,
                  engine::RandomStream& random) {
    ++context.depth;
    if (item.Has("material")) context.material = MaterialIndex(item["material"]);
    // Replaces the colour handed down, with any shade it had, while the shade below multiplies.
    if (item.Has("color")) context.color = ReadColor(item["color"], copy);
    // A "vary" of 0.2 and a draw of 0.5 give 0.9. Alpha is left alone.
    const float shade = 1 - item.Get("vary", 0.f) * random.Value();
    context.color *= Vec4(Vec3(shade), 1);
    context.region = item.Get("region", context.region);
    context.cell = item.Get("cell", context.cell);
    if (context.cell <= 0) item.Fail("a cell must have a size");
    return context;
  }

  // The copies take a list's colours in turn.
  Vec4 ReadColor(JsonView value, size_t copy) const {
    // With three colours, copies 0 to 3 take colours 0, 1, 2 and 0. The max avoids a remainder by
    // zero for an empty list.
    if (value.IsArray()) value = value.At(copy % std::max<size_t>(value.Size(), 1));
    const bool isName = !value.As<std::string>().starts_with('#');
    const auto color = (isName ? LookUp(_colors, value) : value).As<Color>();
    return {color.ToLinear(), color.a};
  }

  // Adds a material when an item first names it. Materials are only ever appended while building,
  // so indices handed out earlier stay right as keys of the meshes.
  size_t MaterialIndex(const JsonView& name) {
    auto& used = _place.materials;
    const auto found = std::ranges::find(used, name.As<std::string>(), &Material::name);
    if (found != used.end()) return found - used.begin();
    used.push_back(ReadMaterial(name.As<std::string>(), LookUp(_materials, name)));
    return used.size() - 1;
  }

  void AddCopy(const JsonView& item, const Context& context, engine::RandomStream& random) {
    // The first key found decides, so an item with both "part" and "group" adds only its part.
    if (item.Has("part")) return Add(LookUp(_parts, item["part"]), context);
    if (item.Has("group")) return Add(item["group"], context);
    if (item.Has("pick")) {
      return Add(item["pick"].At(random.Range(0, static_cast<int>(item["pick"].Size()))), context);
    }
    if (item.Has("lamp")) {
      // Takes just the translation from the matrix, so scaling an item moves its lamps but leaves
      // their range.
      return _place.lamps.push_back({context.matrix[3],
                                     Vec3(context.color) * item.Get<float>("lamp"),
                                     item.Get<float>("range")});
    }
    Mesh shape = MakeShape(item, _paths, context.cell);
    // MapTexture and the line that appends the shape both read the material without asking again.
    if (!context.material) item.Fail("it has no material");
    if (item.Has("project")) Project(shape, item);
    MapTexture(shape, context, item.Has("vary") ? random.Value() : 0);
    // The shape is still in its own space until here, so the projection and the fitting of the
    // texture follow the item as it turns or scales.
    _place.nodes.back().meshes[*context.material].Append(shape, context.matrix, context.color);
  }

  static void Project(Mesh& shape, const JsonView& item) {
    // 0 stands for "z", which maps x and y, and 1 for "y", which maps x and z.
    const bool isFromAbove = ReadChoice<int>(item, "project", {"z", "y"}) == 1;
    for (Vertex& vertex : shape.vertices) {
      vertex.uv = {vertex.position.x, -vertex.position[isFromAbove ? 2 : 1]};
    }
  }

  void MapTexture(Mesh& shape, const Context& context, float slide) const {
    const Vec2 tile = _place.materials[*context.material].tile;
    if (tile.x > 0 && tile.y > 0) {
      // With a tile of 2 by 2, a uv of (3, 1) becomes (1.5, 0.5), plus the slide on both axes. The
      // region has no effect here.
      for (Vertex& vertex : shape.vertices) vertex.uv = vertex.uv / tile + slide;
      return;
    }
    engine::Rect bounds{Vec2(std::numeric_limits<float>::max()),
                        Vec2(std::numeric_limits<float>::lowest())};
    for (const Vertex& vertex : shape.vertices) bounds = bounds.Union({vertex.uv, vertex.uv});
    const Vec4 region = context.region;
    for (Vertex& vertex : shape.vertices) {
      // With u from 2 to 6 and a region from 0 to 0.5, a u of 4 gives t = 0.5 and ends at 0.25.
      // The smallest size keeps a shape whose uvs do not vary from dividing by zero.
      const Vec2 t = (vertex.uv - bounds.min) / glm::max(bounds.Size(), Vec2(1e-6f));
      vertex.uv = glm::mix(Vec2(region.x, region.y), Vec2(region.z, region.w), t);
    }
  }

  Job& _job;
  Definitions _colors;
  Definitions _materials;
  Definitions _paths;
  Definitions _parts;
  Place _place;
};

}  // namespace

Place Place::Read(Job& job, const std::string& file) {
  return Builder(job).Build(job.ReadJson(file));
}

}  // namespace bake::scenery
