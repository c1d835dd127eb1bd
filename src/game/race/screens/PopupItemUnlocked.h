// The golden tack that a season's finale awards: the whip, the saddle or the reins, spinning under
// a camera of their own, with how much of the set is won. The scene's ambient light goes down while
// it is open, and comes back however it closes.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/ui/popups/WDPopupBase.h"

class PopupItemUnlocked : public WDPopupBase {
 public:
  static void Describe(Schema<PopupItemUnlocked>& schema);

  static constexpr std::string_view TrophyFolder = "Prefabs/Trophies/";
  // The layer that only the trophies' camera draws.
  static constexpr int TrophyLayer = 9;
  static constexpr float SpinRate = -75;
  static constexpr float FlyInFrom = 1400;
  static constexpr float FlyInTo = -40;
  static constexpr float FlyTime = 0.66f;
  static constexpr float ReinsRest = 38;
  static constexpr float GodRaysDelay = 0.33f;
  static constexpr float GodRaysTime = 1;
  static constexpr float HideTime = 0.3f;

  void Initialize();
  static Ref<Object> LoadTrophyFromPath(const Ref<Object>& parent, std::string_view path);
  static void EnableTrophies(const std::vector<Ref<Object>>& trophies);
  void Shine();
  void OnCloseClicked();
  void OnPopupHidden();
  void ClosePopup() override;

  Ref<Label> TitleLabel;
  Ref<Label> SubtitleLabel;
  Ref<Label> ProgressLabel;
  Ref<Widget> ProgressBacking;
  Ref<Widget> ProgressFillSprite;
  Ref<Object> WhipTrophy;
  Ref<Object> SaddleTrophy;
  Ref<Object> ReinTrophy;
  Ref<Picture> RenderTexHolder;
  Ref<Camera> RenderTexCamera;
  Ref<Object> GodRays;
  Ref<Object> ActiveTrophyTransform;

  float GetSavedAmbientIntensity() const { return _ambientIntensity; }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void RestoreAmbientLight();

  std::shared_ptr<RenderTexture> _texture;
  int _progressWidth = 380;
  float _ambientIntensity = 1;
  bool _isDimmed = false;
};
