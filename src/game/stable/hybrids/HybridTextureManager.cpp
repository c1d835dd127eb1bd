/*
 * Rebuilds the blended coats from the horse records and hands them out by name. Awake makes them
 * once, and each change of the horse data makes them again from an empty map. The pass climbs the
 * tiers because a hybrid may itself be bred from a hybrid: the lower tier's coat must be in the
 * map before a higher one asks for it.
 */
#include "game/stable/hybrids/HybridTextureManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/UserHorseManager.h"
#include "game/foundation/assets/AssetLoader.h"
#include "game/foundation/core/Logger.h"
#include "game/stable/dressing/HorseTextureHelper.h"

namespace {

Wendrel::Logger logger("HybridTextureManager");

constexpr std::string_view HybridBreed = "hybrid";
constexpr std::string_view PlaceholderTexture = "placeholdertexture";

// Quietly: each source is tried in turn.
std::shared_ptr<Texture> LoadCoat(std::string_view folder, std::string_view coat) {
  // Asking first keeps a missing coat from ever reaching the loader, so the caller can go on to
  // its next source.
  if (!HorseTextureHelper::CoatExists(folder, coat)) return nullptr;
  return WDCore::AssetLoader::Load<Texture>(fmt::format("HorseTextures/{}/{}", folder, coat));
}

}  // namespace

PLAIN_COMPONENT(HybridTextureManager);

std::string HybridTextureManager::FileNameForTier(int foalTier) {
  // A foal of tier 3 gets "customhybrid_2".
  return fmt::format("{}{}", FilePrefix, foalTier - 1);
}

void HybridTextureManager::Awake() {
  Instance = this;
  // A save that arrives after start-up brings hybrids of its own.
  UserHorseManager::OnUserHorseDataChanged.Subscribe(this, [this] { RegenerateTextures(); });
  // The subscription only covers later changes, so horses that are already loaded need this pass.
  RegenerateTextures();
}

void HybridTextureManager::OnDestroy() {
  UserHorseManager::OnUserHorseDataChanged.Unsubscribe(this);
  // Another manager may have taken over Instance in its own Awake; that one must stay.
  if (Instance.Get() == this) Instance = nullptr;
}

std::shared_ptr<Texture> HybridTextureManager::GetHybridTexture(std::string_view filename) const {
  const auto found = _hybridTextures.find(filename);
  return found == _hybridTextures.end() ? nullptr : found->second;
}

std::shared_ptr<Texture> HybridTextureManager::SaveHybridTexture(
    const std::shared_ptr<Texture>& texOne, const std::shared_ptr<Texture>& texTwo, Color color,
    float blendAmt, const std::string& fileName) {
  std::shared_ptr<Texture> made;
  try {
    made = AlphaBlend(texOne, texTwo, color, blendAmt, fileName);
  } catch (const std::invalid_argument& error) {
    // The failure ends here: the base coat is stored under the hybrid's name, so later look-ups
    // find it.
    logger.Error(fmt::format("{} keeps its base coat: {}", fileName, error.what()));
    made = texOne;
  }
  Keep(fileName, made);
  return made;
}

void HybridTextureManager::Keep(const std::string& fileName, std::shared_ptr<Texture> texture) {
  // The slots form a ring: with ten of them, the eleventh coat (counter 10) lands in slot 0 again.
  // The map holds its own reference, so overwriting a slot does not take a coat away from it. The
  // slot is filled by copy first because the last line moves the pointer out.
  texturezzzz[textureCtr % Slots] = texture;
  ++textureCtr;
  _hybridTextures[fileName] = std::move(texture);
}

std::shared_ptr<Texture> HybridTextureManager::AlphaBlend(const std::shared_ptr<Texture>& bottom,
                                                          const std::shared_ptr<Texture>& top,
                                                          Color colorMod, float blend,
                                                          std::string name) {
  // The result is then the very same texture, neither tinted nor darkened, and the name passed in
  // goes unused. A null bottom gives null.
  if (!bottom || !top) return bottom;
  const Image& below = bottom->Pixels();
  const Image& above = top->Pixels();
  if (below.Size() != above.Size()) {
    throw std::invalid_argument("AlphaBlend only works with two equal sized images");
  }
  Image blended(below.Width(), below.Height());
  const auto bottomPixels = below.Pixels();
  const auto topPixels = above.Pixels();
  const auto out = blended.Pixels();
  const float keep = 1 - blend;
  for (size_t i = 0; i < out.size(); ++i) {
    const Color b = Color::FromPixel(bottomPixels[i]);
    const Color p = Color::FromPixel(topPixels[i]);
    // With blend 0.25, a bottom red of 0.8, a top red of 0.4 and a tint of 1, the mix is 0.6 + 0.1
    // = 0.7, darkened to 0.504. Alpha is mixed and tinted but not darkened.
    out[i] = Color{colorMod.r * (keep * b.r + blend * p.r) * BredBrightness,
                   colorMod.g * (keep * b.g + blend * p.g) * BredBrightness,
                   colorMod.b * (keep * b.b + blend * p.b) * BredBrightness,
                   colorMod.a * (keep * b.a + blend * p.a)}
                 .ToPixel();
  }
  return std::make_shared<Texture>(std::move(blended), std::move(name));
}

std::shared_ptr<Texture> HybridTextureManager::FindSourceCoat(std::string_view coat) const {
  // Coats from the assets win over a blended one of the same name.
  if (auto texture = LoadCoat("Horse", coat)) return texture;
  if (auto texture = LoadCoat("Horse_Hybrid", coat)) return texture;
  return GetHybridTexture(coat);
}

void HybridTextureManager::RegenerateTextures() {
  // Cleared before the check below, so without a horse manager no old coats stay on offer.
  _hybridTextures.clear();
  if (!UserHorseManager::Instance) return;
  for (int tier = 1; tier <= RegionDataManager::MAX_REGIONS; ++tier) {
    const std::shared_ptr<Horse> horse = UserHorseManager::GetHorseByTier(tier);
    if (!horse || horse->lifeStage() == Horse::LifeStage::UNBORN) continue;
    if (horse->breed() != HybridBreed) continue;
    if (!horse->horsecolor().starts_with("customhybrid")) {
      logger.Info(
          fmt::format("Found a horse named {} which isn't a true hybrid.", horse->horsecolor()));
      continue;
    }
    // The base has two further fallbacks, the horse's own coat and then the placeholder. The
    // overlay has none: when it is missing, AlphaBlend gives back the base unchanged.
    std::shared_ptr<Texture> base = FindSourceCoat(horse->hybridtextureone());
    if (!base) base = LoadCoat("Horse_Hybrid", horse->horsecolor());
    if (!base) base = WDCore::AssetLoader::Load<Texture>(PlaceholderTexture);
    const std::shared_ptr<Texture> overlay = FindSourceCoat(horse->hybridtexturetwo());
    SaveHybridTexture(base, overlay, horse->hybridColorMod(), horse->hybridblendamount(),
                      FileNameForTier(tier));
  }
}
