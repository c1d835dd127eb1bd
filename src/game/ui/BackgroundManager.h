// The 2D backdrop behind the screens that do not show the 3D view, faded in and out.
#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Picture.h"
#include "game/Engine.h"

class BackgroundManager : public Component {
 public:
  enum class Backgrounds { NORMAL, WINNERS_CIRCLE };
  static void Describe(Schema<BackgroundManager>& schema);

  static constexpr float FadeTime = 0.5f;

  // The picture changes at once; then it fades from where it is. Hidden, it is switched off.
  void SetBackgroundVisibility(bool visible, Backgrounds bg);

  std::shared_ptr<Texture> NormalBG;
  std::shared_ptr<Texture> WinnersCircleBG;

 private:
  void Awake() override;
  void Start() override;

  Ref<Picture> _myTexture;
  Tween _fade;
};
ENUM_NAMES(BackgroundManager::Backgrounds, NORMAL, WINNERS_CIRCLE)
