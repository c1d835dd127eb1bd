// The coats of custom hybrids, which no file holds: each is blended from two coats, tinted and
// kept in memory under its name, "customhybrid_" and a number. The horse records keep what is
// needed to make them again, and they are made again whenever the save has been read.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "game/Engine.h"

class Horse;

class HybridTextureManager : public Component {
 public:
  static constexpr std::string_view FilePrefix = "customhybrid_";
  static constexpr int Slots = 10;
  // Every blended coat is darkened to this share of its tinted mix.
  static constexpr float BredBrightness = 0.72f;

  static inline Ref<HybridTextureManager> Instance;

  // "customhybrid_" and the tier below the foal's, which was the active one when it was bred.
  static std::string FileNameForTier(int foalTier);

  // Null when none of that name has been made.
  std::shared_ptr<Texture> GetHybridTexture(std::string_view filename) const;
  // Replaces what was kept under the name. Coats of different sizes keep the base coat, with an
  // error in the log, so that a foal already paid for is never bare.
  std::shared_ptr<Texture> SaveHybridTexture(const std::shared_ptr<Texture>& texOne,
                                             const std::shared_ptr<Texture>& texTwo, Color color,
                                             float blendAmt, const std::string& fileName);
  // Without a top coat the bottom one itself. Throws std::invalid_argument for coats of different
  // sizes.
  static std::shared_ptr<Texture> AlphaBlend(const std::shared_ptr<Texture>& bottom,
                                             const std::shared_ptr<Texture>& top, Color colorMod,
                                             float blend, std::string name = {});
  // Makes the coats of all the player's hybrids afresh.
  void RegenerateTextures();

  int TextureCount() const { return textureCtr; }

 private:
  void Awake() override;
  void OnDestroy() override;
  void Keep(const std::string& fileName, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> FindSourceCoat(std::string_view coat) const;

  std::map<std::string, std::shared_ptr<Texture>, std::less<>> _hybridTextures;
  // The latest ones made, in the order of making; the counter goes on past the last slot.
  std::array<std::shared_ptr<Texture>, Slots> texturezzzz;
  int textureCtr = 0;
};
