// The foal in the barn: its model, the bubble over it that leads to its training, and its growing
// up. The barn scene carries it; these calls do nothing while there is no barn.
#pragma once

#include <memory>

#include "game/Engine.h"

class Horse;
class HorseAnimationHelper;
class HorseTextureHelper;

class FoalManager : public Component {
 public:
  static inline Ref<FoalManager> Instance;
  static void Describe(Schema<FoalManager>& schema);

  // Raised with the horse that has just grown up.
  static inline Signal<const std::shared_ptr<Horse>&> OnFoalToAdult;

  static void HideFoalPoppit();
  static void ShowFoalPoppitIfExists();
  // Hides the bubble and opens the foal's training.
  static void GoToFoalTraining();
  // Places the foal, or takes it away, as the player's horses say.
  void CheckForFoal(bool force);
  void Refresh() { CheckForFoal(false); }
  // Keeps the model already shown, if there is one.
  void LoadFoalModel(const std::shared_ptr<Horse>& horse, bool isBirth);

  const Ref<Object>& ActiveFoal() const { return _activeFoal; }
  bool IsClickable() const { return _isClickable; }

  // A horse model with its dressing and its animation.
  Ref<Object> FoalTemplate;
  // What the barn's cameras look at when there is a foal.
  Ref<Object> FoalLookTarget;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  Ref<Object> _activeFoal;
  Ref<HorseTextureHelper> _foalTextureHelper;
  Ref<HorseAnimationHelper> _animationHelper;
  // A tap on the foal leads to its training only while the bubble shows.
  bool _isClickable = false;
};
