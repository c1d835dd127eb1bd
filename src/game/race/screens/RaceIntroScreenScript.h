// The intro of an ordinary race, over the cameras that sweep the course while the field walks in:
// the race's name, progress and reward, the player's gate, a championship's silk, and a premium
// horse in the field when one runs. Its start button starts the countdown, once.
#pragma once

#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class CurrencyIcon;
class HorseController;
class MapHeaderImage;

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
  // Where the premium horse's presentation is staged, well out of the course's sight.
  static constexpr Vec3 PremiumStage{0, -2000, 0};

  void OnStartRaceClicked();
  void StartRace();
  void DelayedStartPosShow();
  bool CheckForPremiumHorseFound();
  void UpdateChampionsModeFlagsAndSilks();
  Routine EnsurePlayButtonIsNormalState();

  bool IsInputAllowed() const { return _allowInput; }
  Ref<Object> GeneratedPremiumPresentation() const { return _generatedFakePremiumHorse; }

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
  // The header's picture of the kind of race, when the header has one.
  Ref<MapHeaderImage> MapHeaderImageComponent;
  Ref<Object> SilkUnlock;
  Ref<Sprite> SilkUnlockFlag;
  Ref<Label> SilkUnlockLabel;
  // The premium horse's presentation, made for the race and shown in its panel.
  Ref<Object> PremiumHorsePresentation;
  Ref<Picture> PremiumHorseView;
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
  void OnDestroy() override;
  void FillRaceData();
  void SetHeaderFlag(int region);
  void PresentPremiumHorse(const HorseController& controller);

  Ref<Object> _generatedFakePremiumHorse;
  std::shared_ptr<RenderTexture> _premiumView;
  bool _allowInput = true;
};
