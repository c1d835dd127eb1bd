/*
 * Keeps one blend material for the preview and feeds it two coats, a blend amount and a tint.
 * OwnMaterial builds it on first use, so the setters work in any order and even before Awake. Each
 * setter stores its value in a field and in the material, and SetTextures also hands the material
 * to the horse's body.
 */
#include "game/stable/dressing/HybridHorseHelper.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/UserHorseManager.h"
#include "game/stable/dressing/HorseTextureHelper.h"

COMPONENT(HybridHorseHelper) {
  FIELDS(HybridShader);
  OPTIONAL_FIELDS(HorseBody);
}

void HybridHorseHelper::Awake() { OwnMaterial(); }

// Each preview changes its own copy, never the shared material.
Material& HybridHorseHelper::OwnMaterial() {
  if (!_material) {
    _material = std::make_shared<Material>(HybridShader ? *HybridShader : Material{});
    // The fields hold the defaults or what a setter stored just before, so a value set early is
    // not lost.
    _material->properties["_Blend"] = _blendAmt;
    _material->properties["_Color"] = _color;
  }
  return *_material;
}

void HybridHorseHelper::SetTextures(std::shared_ptr<Texture> TextureOne,
                                    std::shared_ptr<Texture> TextureTwo, const std::string& oneName,
                                    const std::string& twoName) {
  _textureOne = std::move(TextureOne);
  _textureTwo = std::move(TextureTwo);
  _textureOneName = oneName;
  _textureTwoName = twoName;
  Material& material = OwnMaterial();
  material.mainTexture = _textureOne;
  if (_textureTwo) {
    material.properties["_Texture2"] = _textureTwo;
  } else {
    // Removed so that the second coat of an earlier pair does not stay in the blend.
    material.properties.erase("_Texture2");
  }
  if (HorseBody) HorseBody->SetMaterial(_material);
}

void HybridHorseHelper::SetSecondTexture(std::shared_ptr<Texture> TextureTwo,
                                         const std::string& twoName) {
  const std::shared_ptr<Horse> active = UserHorseManager::GetActiveHorse();
  std::shared_ptr<Texture> base;
  std::string baseName;
  if (active) {
    baseName = active->horsecolor();
    base = HorseTextureHelper::FindCoat(baseName, active->breed() == "hybrid");
  }
  // Without an active horse the base is null and its name empty, but the second coat is still
  // applied.
  SetTextures(std::move(base), std::move(TextureTwo), baseName, twoName);
}

void HybridHorseHelper::SetBlendAmount(float amount) {
  _blendAmt = std::clamp(amount, 0.0f, 1.0f);
  OwnMaterial().properties["_Blend"] = _blendAmt;
}

void HybridHorseHelper::SetColor(Color value) {
  _color = value;
  OwnMaterial().properties["_Color"] = _color;
}
