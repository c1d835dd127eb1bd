// The intro of an ordinary race, over the cameras that sweep the course while the field walks in:
// the race's name, progress and reward, the player's gate, a championship's silk, and a premium
// horse in the field when one runs. Its start button starts the countdown, once.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class CurrencyIcon;

class RaceIntroScreenScript : public Component {
 public:
  static void Describe(Schema<RaceIntroScreenScript>& schema);

  static constexpr float StartPosDelay = 0.5f;
  static constexpr float StartPosDrop = 150;
  static constexpr float StartPosRiseDelay = 0.5f;
  static constexpr float StartPosRiseTime = 0.5f;
  static constexpr float StartRaceDelay = 0.3f;
  static constexpr float PremiumSlideFrom = -1000;
  static constexpr float PremiumSlideTime = 0.3f;

  void OnStartRaceClicked();
  void StartRace();
  void DelayedStartPosShow();
  bool CheckForPremiumHorseFound();
  void UpdateChampionsModeFlagsAndSilks();
  Routine EnsurePlayButtonIsNormalState();

  bool IsInputAllowed() const { return _allowInput; }

  Ref<CurrencyIcon> CurrencyIconSprite;
  Ref<Object> RaceIntroContainer;
  Ref<Button> StartRaceButton;
  Ref<Label> RaceTitleText;
  Ref<Label> RaceDescriptionText;
  Ref<Label> RaceRewardAmt;
  Ref<Object> StartPosContainer;
  Ref<Label> StartPosText;
  Ref<Sprite> Flowers;
  // The race panel's header: its plate and the flag of the region's country.
  Ref<Object> MapHeader;
  Ref<Sprite> MapHeaderFlag;
  Ref<Object> SilkUnlock;
  Ref<Sprite> SilkUnlockFlag;
  Ref<Label> SilkUnlockLabel;
  Ref<Object> PremiumContainer;
  Ref<Label> TextureLabel;
  Ref<Sprite> TextureSprite;
  Ref<Label> HorseBreedingInfoLabel;
  Ref<Object> MedalContainer;
  Ref<Label> HorseRarityLabel;
  Ref<Sprite> HorseMedalSprite;

 private:
  void Awake() override;
  void Start() override;
  void FillRaceData();

  bool _allowInput = true;
};
