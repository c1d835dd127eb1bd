// A premium-coated computer horse trotting slowly past the camera with its name, its breed and its
// starting position: the race intro shows it when such a horse is in the field, and the one-time
// horse offer shows it relabelled. It removes itself once it has walked off.
#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/WorldLabel.h"
#include "game/Engine.h"

class HorseController;
class HorseTextureHelper;

class PremiumHorseCutscene : public Component {
 public:
  static void Describe(Schema<PremiumHorseCutscene>& schema);

  static constexpr float TrotSpeed = 0.65f;
  static constexpr float WalkEndZ = 360;
  static constexpr float WalkTime = 150;
  static constexpr float LabelDriftTime = 10;
  static constexpr float HorseNameDriftX = 0.6319f;
  static constexpr float BreedNameDriftX = 0.612f;
  static constexpr float LaneNumberDriftX = 0.505f;

  void SetData(const HorseController& controller, bool showJockey);
  void SetOneTimeOffer();

  Ref<Object> MyCamera;
  Ref<Animator> HorseAnimation;
  Ref<HorseTextureHelper> TextureHelper;
  std::vector<Ref<Object>> JockeyPieces;
  // Each has a first child that shows the same text: its shadow.
  Ref<WorldLabel> HorseName;
  Ref<WorldLabel> BreedName;
  Ref<WorldLabel> LaneNumber;

 private:
  void Start() override;
  static void SetLabel(const Ref<WorldLabel>& label, const std::string& text);
  void Drift(const Ref<WorldLabel>& label, float x);
};
