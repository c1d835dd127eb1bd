// The breeding screen: three candidates for the next tier stand in the barn (standard, premium and
// a custom hybrid of the active horse's coat and a premium one), the player buys one, and it walks
// out for the sunset before the foal walks in and is named. For the race season the same screen
// sells a grown horse for the season's own tier instead.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextField.h"
#include "game/Engine.h"
#include "game/ui/ScreenManager.h"

class Horse;
class HorseBreedingButton;
class HybridCustomizationComponent;
struct PremiumHorse;

class HorseBreedingScreenScript : public WDScreenBase {
 public:
  static void Describe(Schema<HorseBreedingScreenScript>& schema);

  static constexpr float TARGET_Z_WALK_OUT = 10;
  static constexpr float WalkOutTime = 5;
  static constexpr float FadeTime = 0.5f;
  static constexpr float FinalPanelDelay = 3;
  static constexpr float InitialSelectionDelay = 0.1f;
  static constexpr int RegenerateCost = 2;
  static constexpr int MaxVariation = 5;
  static constexpr float StandardScale = 1.45f;
  static constexpr float HybridScale = 1.65f;
  static constexpr float StandardFirstTick = 0.01f, StandardTickGrowth = 0.011f;
  static constexpr float PremiumFirstTick = 0.01f, PremiumTickGrowth = 0.015f;
  static constexpr float HybridFirstTick = 0.03f, HybridTickGrowth = 0.02f,
                         HybridLongestTick = 0.1f;
  // Before the adult date, in seconds: the second secret training opens 600 s before it.
  static constexpr double SecondNotificationLead = 620;
  static constexpr Color GeneratingColor{0.5f, 0.4f, 0, 1};
  static constexpr Color ReadyColor{0.1f, 0.5f, 0, 1};

  void Init(const ScreenParams& screenParams) override;

  // The candidates
  Routine InitializeSteeds();
  Routine SpawnStandardHorse();
  Routine SpawnPremiumHorse();
  Routine SpawnHybridHorse();
  // Adds 0 to 5 to each attribute, makes the results the minimums, and gives the new tier.
  Horse& VaryHorse(Horse& horse) const;
  static float Vary(float number);
  // The name under which the wallet records the purchase: "premium_Horse_Black_tier4".
  static std::string PurchaseItemId(const Horse& candidate);
  // The hybrid's price follows the premium coat chosen for it.
  static void ApplyCoatPrice(Horse& hybrid, const PremiumHorse& coat);

  // Handlers
  void OnHorseChosen(const std::shared_ptr<Horse>& horse);
  void OnHorseSelected(const std::shared_ptr<PremiumHorse>& premiumHorse, bool isUnlocked);
  void OnBackPressed();
  void OnRegenerateHorses();
  void AttemptRegenerate();
  void OnConfirmSelect();
  void OnHybridComplete();
  void AttemptPurchase();
  void OnFinalizeSelect();
  void OnShareButtonPressed();
  void GoToCashShop();
  void GoToPremiumShop();
  void SetInitialPremiumSelection();

  void DoHorseLocomotion(const Ref<Object>& horseTransform);
  void DoHorseIdle(const Ref<Object>& horseTransform);

  const std::shared_ptr<Horse>& SelectedHorse() const { return _selectedHorseToBreed; }
  const std::shared_ptr<Horse>& FinalHorse() const { return _finalHorse; }
  bool IsPurchased() const { return _isPurchased; }
  bool CanRegenerate() const { return _canRegenerate; }
  int TierOfNewHorses() const { return _tierOfNewHorses; }

  Ref<Object> SelectHorseTypeContainer;
  Ref<Object> MyHorseRatingsContainer;
  Ref<Object> FinalScreenContainer;
  Ref<Object> HybridContainer;
  Ref<Sprite> InfoPanelBacking;
  Ref<Label> InfoPanelLabel;
  Ref<Object> HorseshoeObject;
  Ref<Object> SpinnerObject;
  Ref<HorseBreedingButton> StandardHorseButton;
  Ref<HorseBreedingButton> PremiumHorseButton;
  Ref<HorseBreedingButton> HybridHorseButton;
  std::vector<Ref<Object>> AuctionItems;
  Ref<Label> MyFinishValueLabel;
  Ref<Label> MyStaminaValueLabel;
  Ref<Label> MyAccelerationValueLabel;
  Ref<Label> MyTopSpeedValueLabel;
  Ref<Label> MyNameLabel;
  Ref<Label> FinalFinishValueLabel;
  Ref<Label> FinalStaminaValueLabel;
  Ref<Label> FinalAccelerationValueLabel;
  Ref<Label> FinalTopSpeedValueLabel;
  Ref<TextField> FinalNameLabel;
  Ref<Label> FinalLevelLabel;
  Ref<Object> SpecialGraphicContainer;

 private:
  void OnDestroy() override;

  Routine SetUpBarn();
  void FillActiveHorsePanel();
  void RemoveCandidates();
  void OnSuccessfulPurchase();
  void DoFoalPresentation();
  void OnCameraFadeComplete();
  void ScheduleFoalNotifications() const;
  bool SaveData();
  void FinishRaceSeasonPurchase();
  // The race season's variant of a text of the screen, which speaks of a grown horse rather than
  // a foal: the key with "Season" after it.
  std::string Text(std::string_view key) const;
  void CleanupObjects();
  void ShowStallThreeIfGrown() const;
  void ShowTypeSelection();
  HybridCustomizationComponent* HybridPanel() const;
  bool IsHybridPanelOpen() const;

  Ref<Object> _spawnedStandard;
  Ref<Object> _spawnedPremium;
  Ref<Object> _spawnedHybrid;
  std::shared_ptr<Horse> _selectedHorseToBreed;
  Ref<Object> _selectedHorseTransform;
  std::shared_ptr<Horse> _finalHorse;
  bool _canRegenerate = false;
  int _tierOfNewHorses = 1;
  bool _isRaceSeasonHorse = false;
  // One visit buys one horse: once paid, nothing here takes another payment.
  bool _isPurchased = false;
  bool _isNamed = false;
  // Where the back action led when the screen opened; the hybrid panel borrows it.
  std::string _cameFrom;
  RoutineHandle _candidates;
};
