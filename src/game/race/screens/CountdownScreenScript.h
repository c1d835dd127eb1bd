// The start of every race: the player taps the start button, three marks sweep round the dial one
// after the other, and a tap as each one passes its target grades the start. The grade scales the
// player's horse's acceleration for the whole race and is kept for the gameplay HUD's banner. A
// player who has not learned the start is led through it, with the first mark waiting on its
// target.
#pragma once

#include <array>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class CountdownScreenScript : public Component {
 public:
  static void Describe(Schema<CountdownScreenScript>& schema);

  // Where the start panel rests, and where it slides in from, beside its corner.
  static constexpr Vec3 MECHANIC_FROM{400, 135, 0};
  static constexpr Vec3 MECHANIC_AT{-135, 135, 0};
  static constexpr float MECHANIC_SLIDE_TIME = 0.3f;
  // Marks start half a turn from their targets and sweep a little past them.
  static constexpr float MARK_START_DEGREES = 180;
  static constexpr float MARK_SWEEP_DEGREES = -190;
  static constexpr float COUNTDOWN_DELAY = 1.25f;
  static constexpr float SWEEP_TIME_SCALE = 0.8f;
  static constexpr float GO_TIME_SCALE = 1.2f;
  static constexpr std::string_view STAKES_RACE = "onlinestakes";

  void InitMechanic();
  void OnBoostTap();
  Routine DoStartMechanic();
  Routine DoCountdown(float initialDelay);
  void DoExplodingLabelAnimation(const std::string& text);
  void DoTutorialOne();
  float GetRotationDiff(const Object& blip) const;
  void OnMechanicDone();
  void StartRace();

  int Stage() const { return _curMechanicStage; }
  bool IsMechanicComplete() const { return _isMechanicComplete; }
  float TotalError() const { return _error; }

  Ref<Label> CountdownLabel;
  Ref<Label> ExplodingLabel;
  Ref<Label> ButtonLabel;
  Ref<Object> BoostMechanic;
  Ref<Object> BlipOne;
  Ref<Object> BlipOneHelper;
  Ref<Object> BlipTwo;
  Ref<Object> BlipTwoHelper;
  Ref<Object> BlipThree;
  Ref<Object> BlipThreeHelper;
  Ref<Object> BoostButton;
  Ref<Object> GoldenStartButton;
  Color GoldColor = Colors::White;
  Color GoldColorShadow = Colors::Black;
  Ref<Object> TutorialContainer;
  Ref<Object> TutorialLabelContainer;
  Ref<Label> TutorialLabel;
  Ref<Object> TutorialScrim;

 private:
  void Start() override;

  std::array<Ref<Object>, 3> Marks() const { return {BlipOne, BlipTwo, BlipThree}; }
  std::array<Ref<Object>, 3> Targets() const {
    return {BlipOneHelper, BlipTwoHelper, BlipThreeHelper};
  }
  // Its visible sprite.
  static Ref<Sprite> MarkSprite(const Object& blip);
  void ShowMark(int index);
  // The usual sweep, which ends in `then` when no tap has stopped it.
  void Sweep(int index, void (CountdownScreenScript::*then)());
  void SetTutorialText(std::string_view key, bool punch);

  bool _isMechanicComplete = false;
  int _curMechanicStage = 0;
  bool _canClick = true;
  float _error = 0;
  bool _hasLearnedStartMechanic = true;
  Tween _explodingLabelTween;
  bool _alreadyDoingStartMechanic = false;
  float _timeBetweenMechanic = 1;
  float _timeBetween2ndPhase = 1;
};
