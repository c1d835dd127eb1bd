// A series of the race season on its screen: its flowers, name and progress, locked until the
// series before is won and checked once it is. The one that is under way sparkles and breathes.
// Chosen, it gives up its tile and carries its flowers to the race view.
#pragma once

#include <string_view>

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class Sparkles;

class LiveEventCategoryButton : public Component {
 public:
  static void Describe(Schema<LiveEventCategoryButton>& schema);

  // Where the tile goes in the race view, off the left of the screen.
  static constexpr float StageTwoX = -1300;

  void SetLocked(bool isLocked);
  void SetComplete(bool isComplete);
  void SetActiveEvent();
  void SetProgress(std::string_view text);
  void SetStageOneButton(bool instant);
  void SetStageTwoButton(bool instant);
  void DisableAnimations();
  bool GetIsComplete() const { return _isComplete; }
  bool GetIsLocked() const { return _isLocked; }

  Ref<Sprite> TextureImage;
  Ref<Label> TitleLabel;
  Ref<Label> ProgressLabel;
  Ref<Object> Lock;
  Ref<Object> CompleteImage;
  Ref<Sparkles> _sparkles;
  // The tile: it breathes while its series is under way, and slides away in the race view.
  Ref<Object> ScaleTween;

 private:
  void Awake() override;
  void SetCollider(bool enabled);
  void ShowVeil();

  bool _isLocked = true;
  bool _isComplete = false;
  Tween _breathing;
};
