// The foal's last moment as a foal: it trots up the barn's aisle, its four attributes count up on
// their bars, and behind a flash it becomes the grown horse of its stall. The player leaves it
// through the popup that announces the new adult, for the main menu.
#pragma once

#include <memory>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class Horse;

class FoalReadyToRaceScreenScript : public Component {
 public:
  static void Describe(Schema<FoalReadyToRaceScreenScript>& schema);

  static constexpr int MAX_BAR_WIDTH = 521;
  static constexpr float FirstBarDelay = 0.4f;
  static constexpr float BarFillTime = 1.2f;
  static constexpr float CountTime = 1;
  static constexpr float FlashTime = 0.1f;
  static constexpr float FlashHold = 0.05f;
  static constexpr int FramesBehindFlash = 3;
  static constexpr float NamePunchTime = 0.3f;

  // A bar's full length stands for this much of an attribute.
  static float BarMaximumForTier(int tier) { return static_cast<float>(tier) * 100 + 100; }

  void OnContinueClicked();
  void GoToMainMenu();
  void OnFoalToAdult(const std::shared_ptr<Horse>& adultHorse);
  Routine DoBarAnimation(float curAttr, float maxAttr, Ref<Label> label, Ref<Sprite> bar);

  Ref<Object> ContinueButton;
  Ref<Object> FlashScrim;
  Ref<Object> FlashSprite;
  Ref<Label> Finish;
  Ref<Label> Stamina;
  Ref<Label> Accel;
  Ref<Label> TopSpeed;
  Ref<Label> BornDateLabel;
  Ref<Label> HorseTypeLabel;
  Ref<Sprite> FinishBar;
  Ref<Sprite> StaminaBar;
  Ref<Sprite> AccelBar;
  Ref<Sprite> TopSpeedBar;

 private:
  void Start() override;
  void OnDestroy() override;
  Routine Sequence();

  Ref<Object> _Foal3D;
};
