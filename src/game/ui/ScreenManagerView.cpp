// The 3D view behind the screens: the scenes' cameras draw into one texture, which a picture of the
// UI shows, so that the UI can hide it, mirror it and lay screens over it.
#include <cmath>

#include "engine/ui/UiRoot.h"
#include "game/ui/ScreenManager.h"

namespace {

// Of the UI's size in its units, not of the device's pixels.
constexpr float EngineTextureScale = 0.75f;
// What a division by the screen's pixels leaves over a whole number.
constexpr float RoundingSlack = 1e-3f;

}  // namespace

Vec2 ScreenManager::GetUIScreenSize() {
  const Vec2 size = UiRoot::ScreenSize();
  return {std::ceil(size.x - RoundingSlack), std::ceil(size.y - RoundingSlack)};
}

void ScreenManager::CreateEngineRenderTexture(float debugMod, bool isDebug) {
  const float factor = debugMod > 0 ? debugMod : EngineTextureScale;
  const Vec2 size = glm::floor(GetUIScreenSize() * factor);
  _engineRenderTexture = std::make_shared<RenderTexture>(Int2(size));
  if (GameRenderTexture) GameRenderTexture->SetTexture(_engineRenderTexture);
  if (isDebug) RaiseScreenResolutionChanged(_engineRenderTexture);
}

void ScreenManager::ShowEngineTexture() {
  if (GameRenderTexture) GameRenderTexture->GetObject().SetActive(true);
}

void ScreenManager::HideEngineTexture() {
  if (GameRenderTexture) GameRenderTexture->GetObject().SetActive(false);
}

void ScreenManager::SetEngineXScale(float scale) {
  if (GameRenderTexture) GameRenderTexture->GetObject().SetLocalScale({scale, 1, 1});
}
