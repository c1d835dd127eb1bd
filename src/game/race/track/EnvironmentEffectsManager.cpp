/*
 * Awake starts one routine for the mission's weather, and each routine applies its row of the look
 * table before it reports that loading is complete. Clear and sunset need only a short wait, while
 * rain also waits for the in-game cameras to exist and carry a rain effect. ReverseGateFrame
 * stands apart from this and runs only when called.
 */
#include "game/race/track/EnvironmentEffectsManager.h"

#include "engine/render/RenderSettings.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "game/data/career/Mission.h"
#include "game/data/player/UserDataManager.h"
#include "game/foundation/assets/AssetLoader.h"
#include "game/race/cameras/InGameCameraManager.h"
#include "game/race/cameras/IntroCameraManager.h"

namespace {

// Frames that must end after the scene is dressed before it counts as ready.
constexpr int FRAMES_BEFORE_READY = 2;

}  // namespace

COMPONENT(EnvironmentEffectsManager) {
  FIELDS(RainMobilePrefab, TrackRenderer, GateRenderer);
  OPTIONAL_FIELDS(SignRenderer, BoardTexts);
  HANDLERS(ReverseGateFrame);
}

// The rows are built on the first call and live until the program ends, so the returned reference
// stays valid. A value outside the switch gets the clear look.
const EnvironmentEffectsManager::WeatherLook& EnvironmentEffectsManager::LookOf(
    RaceType::RaceWeather weather) {
  static const WeatherLook clear{Color::FromBytes(59, 81, 88), 0.62f,
                                 Color::FromBytes(141, 189, 255, 128),
                                 "Environment/SkyboxMaterials/SkyboxSunny"};
  static const WeatherLook sunset{Color::FromBytes(255, 164, 0), 0.23f,
                                  Color::FromBytes(203, 137, 67, 128),
                                  "Environment/SkyboxMaterials/SkyboxSunset"};
  static const WeatherLook rainy{Color::FromBytes(45, 45, 100), 0.75f,
                                 Color::FromBytes(23, 23, 23, 128),
                                 "Environment/SkyboxMaterials/SkyboxRain"};
  switch (weather) {
    case RaceType::RaceWeather::SUNSET:
      return sunset;
    case RaceType::RaceWeather::RAINY:
      return rainy;
    case RaceType::RaceWeather::CLEAR:
      break;
  }
  return clear;
}

void EnvironmentEffectsManager::Awake() {
  Instance = this;
  _isLoadingComplete = false;
  const auto userData = UserDataManager::Instance;
  const std::shared_ptr<Mission> mission = userData ? userData->activeMission : nullptr;
  if (!mission) {
    // Clear weather is the default without a mission, and its routine also sets the ready flag, so
    // whoever waits for it is released.
    StartRoutine(SetEnvironmentClear());
    return;
  }
  // Any other surface, or a grass material that fails to load, leaves the track's own material in
  // place.
  if (mission->surface == RaceType::Surface::GRASS && TrackRenderer) {
    if (auto grass = WDCore::AssetLoader::Load<Material>(GRASS_MATERIAL)) {
      TrackRenderer->SetMaterial(std::move(grass));
    }
  }
  switch (mission->weather) {
    case RaceType::RaceWeather::SUNSET:
      StartRoutine(SetEnvironmentSunset());
      break;
    case RaceType::RaceWeather::RAINY:
      StartRoutine(SetEnvironmentRainy());
      break;
    case RaceType::RaceWeather::CLEAR:
      StartRoutine(SetEnvironmentClear());
      break;
  }
}

void EnvironmentEffectsManager::OnDestroy() {
  // The test keeps an old manager that is destroyed late from wiping out the one that has replaced
  // it.
  if (Instance.Get() == this) Instance = nullptr;
}

// Writes to the current render settings, which belong to the whole scene and not to this object.
// Fog is switched on for every weather; only its colour differs.
void EnvironmentEffectsManager::ApplyLook(RaceType::RaceWeather weather) {
  const WeatherLook& look = LookOf(weather);
  RenderSettings& settings = RenderSettings::Current();
  settings.ambientLight = look.ambientLight;
  settings.ambientIntensity = look.ambientIntensity;
  settings.fog = true;
  settings.fogColor = look.fogColor;
  // A sky that is missing keeps the one the scene came with.
  if (auto sky = WDCore::AssetLoader::Load<Sky>(look.skyMaterial)) settings.sky = std::move(sky);
}

Routine EnvironmentEffectsManager::SetEnvironmentClear() {
  ApplyLook(RaceType::RaceWeather::CLEAR);
  // The flag is set after the second frame ends, not in the frame that changed the look.
  for (int frame = 0; frame < FRAMES_BEFORE_READY; ++frame) co_await EndOfFrame();
  _isLoadingComplete = true;
}

Routine EnvironmentEffectsManager::SetEnvironmentSunset() {
  ApplyLook(RaceType::RaceWeather::SUNSET);
  for (int frame = 0; frame < FRAMES_BEFORE_READY; ++frame) co_await EndOfFrame();
  _isLoadingComplete = true;
}

Routine EnvironmentEffectsManager::SetEnvironmentRainy() {
  ApplyLook(RaceType::RaceWeather::RAINY);
  co_await AssignRainToCamera();
}

// Tries once a frame until the in-game camera manager holds a rain effect, and only then counts
// the last frames. The intro cameras are served along the way but never waited for.
Routine EnvironmentEffectsManager::AssignRainToCamera() {
  auto giveIntroItsRain = [this] {
    const auto intro = IntroCameraManager::Instance;
    // An effect that is already there is kept, so repeated calls do not stack up copies.
    if (intro && !intro->RainEffect && RainMobilePrefab) {
      intro->RainEffect = Instantiate(RainMobilePrefab);
    }
  };
  // The in-game cameras come first: without them the race is not ready.
  for (;;) {
    const auto inGame = InGameCameraManager::Instance;
    if (inGame && !inGame->RainEffect && RainMobilePrefab) {
      inGame->RainEffect = Instantiate(RainMobilePrefab);
    }
    giveIntroItsRain();
    if (inGame && inGame->RainEffect) break;
    co_await EndOfFrame();
  }
  // An intro camera manager that appears slightly later than the in-game one still gets its rain
  // during these two frames.
  for (int frame = 0; frame < FRAMES_BEFORE_READY; ++frame) {
    co_await EndOfFrame();
    giveIntroItsRain();
  }
  _isLoadingComplete = true;
}

void EnvironmentEffectsManager::ReverseGateFrame() {
  // Both the gate and the material are checked before anything changes, so a missing one cannot
  // leave the signs and texts turned on an unmirrored gate.
  if (!GateRenderer) return;
  const auto reversed = WDCore::AssetLoader::Load<Material>(REVERSE_GATE_MATERIAL);
  if (!reversed) return;
  GateRenderer->SetMaterial(reversed);
  if (SignRenderer) SignRenderer->SetMaterial(reversed);
  for (const Ref<Object>& text : BoardTexts) {
    if (!text) continue;
    const Vec3 scale = text->LocalScale();
    // Taking the absolute value first makes a second call harmless: a width of 1.5 becomes -1.5,
    // and -1.5 stays -1.5.
    text->SetLocalScale({-std::abs(scale.x), scale.y, scale.z});
  }
}
