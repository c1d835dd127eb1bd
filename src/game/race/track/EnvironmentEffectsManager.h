// Dresses the race scene for the mission being raced: the weather (light, fog and sky), the track's
// surface and, for a race run the other way round, the gate frame. In the rain it hangs a rain
// effect on the race cameras. The screen manager waits for IsLoadingComplete before it shows the
// race after the loading screen; without a race scene there is none.
#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/render/MeshRenderer.h"
#include "game/Engine.h"
#include "game/data/career/RaceType.h"

class EnvironmentEffectsManager : public Component {
 public:
  static void Describe(Schema<EnvironmentEffectsManager>& schema);

  static inline Ref<EnvironmentEffectsManager> Instance;

  // One row of the weather table.
  struct WeatherLook {
    Color ambientLight;
    float ambientIntensity;
    Color fogColor;
    const char* skyMaterial;
  };
  static const WeatherLook& LookOf(RaceType::RaceWeather weather);

  static constexpr const char* GRASS_MATERIAL = "Environment/TrackMaterialGrass";
  static constexpr const char* REVERSE_GATE_MATERIAL = "Environment/GateFrameReverse";

  bool IsLoadingComplete() const { return _isLoadingComplete; }

  // Puts the mirrored frame on the gate, for a race run the other way round. The signs and the
  // board texts, when the scene names them, are turned so that they read the right way round in
  // the mirrored view.
  void ReverseGateFrame();

  Routine SetEnvironmentClear();
  Routine SetEnvironmentSunset();
  Routine SetEnvironmentRainy();
  // Gives each race camera manager its own copy of the rain, as soon as it exists.
  Routine AssignRainToCamera();

  Ref<Object> RainMobilePrefab;
  Ref<MeshRenderer> TrackRenderer;
  Ref<MeshRenderer> GateRenderer;
  Ref<MeshRenderer> SignRenderer;
  std::vector<Ref<Object>> BoardTexts;

 private:
  void Awake() override;
  void OnDestroy() override;
  static void ApplyLook(RaceType::RaceWeather weather);

  bool _isLoadingComplete = false;
};
