// The foal in the barn: its model, the bubble over it that leads to its training, its two walks
// (in after its birth, out to the foal-ready screen) and its growing up. The barn scene carries it;
// these calls do nothing while there is no barn.
#pragma once

#include <memory>
#include <optional>

#include "game/Engine.h"

class FoalPoppitComponent;
class Horse;
class HorseAnimationHelper;
class HorseTextureHelper;
class RotateAround;

class FoalManager : public Component {
 public:
  static inline Ref<FoalManager> Instance;
  static void Describe(Schema<FoalManager>& schema);

  // Raised when the foal is tapped while its bubble shows.
  static inline Signal<> OnFoalTapped;
  // Raised with the horse that has just grown up.
  static inline Signal<const std::shared_ptr<Horse>&> OnFoalToAdult;

  static void HideFoalPoppit();
  static void ShowFoalPoppitIfExists();
  // Hides the bubble and opens the foal's training.
  static void GoToFoalTraining();
  // Places the foal, or takes it away, as the player's horses say; with `isBirth` the foal walks
  // in.
  void CheckForFoal(bool isBirth);
  void Refresh() { CheckForFoal(false); }
  // Keeps the model already shown, if there is one.
  void LoadFoalModel(const std::shared_ptr<Horse>& horse, bool isBirth);
  // The walk from behind the foal-ready pose to it.
  void DoFoalGrowupSequence();
  // The foal becomes an adult; its attributes so far become the base of its upgrades.
  void GraduateFoalToAdult();
  // 0 at birth, 1 at the adult date, above 1 afterwards; 1 without a foal. `timeTilAdult` is the
  // time left in seconds (negative once it has passed, 0 without a foal).
  static double GetPercentageTilAdulthood(double& timeTilAdult);
  void RunAround();
  void DoFoalTap();

  const Ref<Object>& ActiveFoal() const { return _activeFoal; }
  bool IsClickable() const { return _isClickable; }
  // Where the foal's place lies on the screen, in pixels, while a camera of the barn looks at it.
  std::optional<Vec2> GetScreenPixel() const;

  // Seconds, and metres.
  static constexpr float TapDelay = 0.1f;
  static constexpr float BirthTurnTime = 1.5f;
  static constexpr float BirthWalkTime = 4.5f;
  static constexpr float GrowupWalkTime = 3.5f;
  static constexpr float GrowupWalkLength = 10;

  // A horse model with its dressing and its animation.
  Ref<Object> FoalTemplate;
  Ref<RotateAround> Rotator;
  // The bubble, made once under the popup layer.
  Ref<Object> FoalPoppitTemplate;
  // What the barn's cameras look at when there is a foal.
  Ref<Object> FoalLookTarget;
  // Where the birth walk starts and ends.
  Ref<Object> SpawnPos;
  Ref<Object> EndPos;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // The 3D view is shown mirrored, as for a race run the other way.
  static bool IsViewMirrored();
  void DoFoalBirthSequence();
  // At `groundSpeed` metres a second.
  void StartTrot(float groundSpeed);
  // At the end of a walk: the foal stands still and snorts.
  void SetupFoalChill();

  Ref<FoalPoppitComponent> _foalPoppit;
  Ref<Object> _activeFoal;
  Ref<HorseTextureHelper> _foalTextureHelper;
  Ref<HorseAnimationHelper> _animationHelper;
  // A tap on the foal leads to its training only while the bubble shows.
  bool _isClickable = false;
  bool _isWalking = false;
  // The main menu asked for the bubble before there was one.
  static inline bool _isPoppitWanted = false;
};
