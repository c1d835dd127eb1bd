/*
 * Turns JSON into materials and hands a material to a shader. Decode parses a whole file, and Read
 * takes either a path or an object written in place; a description ends up in FromJson, which
 * starts from Material's defaults and replaces what the JSON gives. Bind puts the main texture in
 * unit 0 and the textures among the properties in the units after it.
 */
#include "engine/render/Material.h"

#include <filesystem>

#include "engine/render/GlContext.h"
#include "engine/render/ShaderProgram.h"

namespace engine {
namespace {

Material::Property ReadProperty(const JsonView& value) {
  if (value.IsNumber()) return value.As<float>();
  if (value.IsArray()) return value.As<Vec4>();
  const auto text = value.As<std::string>();
  // Text is a texture's path only if it holds a slash; other text is read as a colour.
  if (text.find('/') != text.npos) return Assets::Get<Texture>(text);
  return Styles::ReadColor(value);
}

}  // namespace

std::shared_ptr<Material> Material::Decode(std::string_view bytes, const std::string& file) {
  auto material = std::make_shared<Material>(FromJson(JsonView::Parse(bytes, file)));
  material->name = std::filesystem::path(file).stem();
  return material;
}

Material Material::FromJson(const JsonView& json) {
  json.AllowOnly({"shader", "shading", "alpha", "texture", "repeats", "color", "metal", "roughness",
                  "twoSided", "properties"});
  Material material;
  material.shader = json.Get("shader", material.shader);
  if (!Assets::HasFile("Shaders/" + material.shader + ".glsl"))
    json.Fail("there is no such shader");
  material.shading = ReadEnum(json, "shading", material.shading);
  material.alpha = ReadEnum(json, "alpha", material.alpha);
  if (json.Has("texture")) {
    material.mainTexture = Assets::Get<Texture>(json.Get<std::string>("texture"));
  }
  material.repeats = json.Get("repeats", material.repeats);
  if (json.Has("color")) material.color = Styles::ReadColor(json["color"]);
  material.metal = json.Get("metal", material.metal);
  material.roughness = json.Get("roughness", material.roughness);
  material.isTwoSided = json.Get("twoSided", material.isTwoSided);
  if (json.Has("properties")) {
    for (const auto& [key, value] : json["properties"].Members()) {
      material.properties[key] = ReadProperty(value);
    }
  }
  return material;
}

void Material::Bind(ShaderProgram& program) const {
  using enum Sampling::Filter;
  // Property textures share this sampling, so `repeats` governs them as well as the main texture.
  const Sampling sampling{GlContext::IsSoftware() ? Mipmapped : Trilinear, repeats};
  if (mainTexture) mainTexture->Bind(0, sampling);
  program.Set("IsBottomUp", static_cast<int>(mainTexture && mainTexture->IsBottomUp()));
  program.Set("MainColor", color.ToVec4());
  program.Set("Finish", Vec2(metal, roughness));

  int unit = 0;
  for (const auto& [uniform, value] : properties) {
    // A property holds one type at a time, so at most one of these tests succeeds.
    if (const auto* number = std::get_if<float>(&value)) program.Set(uniform, *number);
    if (const auto* vector = std::get_if<Vec4>(&value)) program.Set(uniform, *vector);
    if (const auto* tint = std::get_if<Color>(&value)) program.Set(uniform, tint->ToVec4());
    // Units count up from 1 because the main texture has 0. A null texture takes no unit and
    // leaves its uniform unset: with A, null and B in the map's order, A gets unit 1 and B unit 2.
    if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value); texture && *texture) {
      (*texture)->Bind(++unit, sampling);
      program.Set(uniform, unit);
    }
  }
}

std::shared_ptr<Material> Material::Read(const JsonView& value) {
  return value.IsString() ? Assets::Get<Material>(value.As<std::string>())
                          : std::make_shared<Material>(FromJson(value));
}

}  // namespace engine
