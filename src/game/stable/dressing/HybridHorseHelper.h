// The hybrid preview of the breeding screen: one model whose coat mixes two coats by an amount and
// a tint, as the foal's coat will be made.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/Engine.h"

class HybridHorseHelper : public Component {
 public:
  static void Describe(Schema<HybridHorseHelper>& schema);

  void SetTextures(std::shared_ptr<Texture> TextureOne, std::shared_ptr<Texture> TextureTwo,
                   const std::string& oneName, const std::string& twoName);
  // Over the active horse's coat.
  void SetSecondTexture(std::shared_ptr<Texture> TextureTwo, const std::string& twoName);
  // Held within 0 to 1.
  void SetBlendAmount(float amount);
  void SetColor(Color color);

  Color GetColor() const { return _color; }
  float GetBlendAmount() const { return _blendAmt; }
  const std::shared_ptr<Texture>& GetTextureOne() const { return _textureOne; }
  const std::shared_ptr<Texture>& GetTextureTwo() const { return _textureTwo; }
  const std::string& GetTextureOneName() const { return _textureOneName; }
  const std::string& GetTextureTwoName() const { return _textureTwoName; }
  // The preview's own copy of the blend material.
  const std::shared_ptr<Material>& GetMaterial() const { return _material; }

  std::shared_ptr<Material> HybridShader;
  Ref<MeshRenderer> HorseBody;

 private:
  void Awake() override;
  Material& OwnMaterial();

  std::shared_ptr<Texture> _textureOne;
  std::string _textureOneName;
  std::shared_ptr<Texture> _textureTwo;
  std::string _textureTwoName;
  float _blendAmt = 1;
  Color _color = Colors::White;
  std::shared_ptr<Material> _material;
};
