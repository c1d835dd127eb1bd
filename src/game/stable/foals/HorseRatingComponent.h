// The panel that pops up when a foal's training is claimed: the foal's name over four columns, one
// per attribute, which grow from the values before the claim to those after it. All four share one
// scale, from the lowest minimum to the highest maximum. A tap on it closes it.
#pragma once

#include <memory>

#include "engine/ui/Label.h"
#include "game/Engine.h"
#include "game/stable/training/TrainingActivity.h"

class AttributeBarComponent;
class Horse;

class HorseRatingComponent : public Component {
 public:
  static void Describe(Schema<HorseRatingComponent>& schema);

  static constexpr std::string_view PrefabPath = "Prefabs/UIComponents/HorseRatingComponent";
  static constexpr float ScaleInTime = 0.4f;

  // Shows the gains that `trainingRewards` will bring the horse; call it before they are added.
  void Init(const Horse& h, const TrainingActivity::Rewards& trainingRewards);
  void OnBackingTapped();

  Ref<Object> AttributeBarTemplate;
  Ref<Label> Title;
  Ref<Object> AttributeOneLocator;
  Ref<Object> AttributeTwoLocator;
  Ref<Object> AttributeThreeLocator;
  Ref<Object> AttributeFourLocator;

 private:
  void Awake() override;
};
