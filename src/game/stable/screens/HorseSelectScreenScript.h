// An older picker of the tiers: a list of the ten tiers' horses that centres on the one chosen, and
// that horse's record beside it, with the barn's camera gliding to its stall.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/Engine.h"
#include "game/data/horses/Horse.h"

class HorseSelectButtonComponent;

class HorseSelectScreenScript : public Component {
 public:
  static void Describe(Schema<HorseSelectScreenScript>& schema);

  static constexpr float FirstPressDelay = 0.1f;
  // The major race index above which the tier's title is the horse's.
  static constexpr int ChampionMajorIndex = 2;
  // A best time at or above this has not been run.
  static constexpr float NoTimeYet = 900;

  void ShowStats(const std::shared_ptr<Horse>& horse);
  const Ref<HorseSelectButtonComponent>& Selected() const { return _lastComponent; }

  Ref<Label> TitleLabel;
  Ref<Object> LineDivider;
  Ref<Label> StartsLabel;
  Ref<Label> FirstsLabel;
  Ref<Label> SecondsLabel;
  Ref<Label> ThirdsLabel;
  Ref<Label> TotalEarningsLabel;
  Ref<Label> FastestSprintLabel;
  Ref<Label> FastestFullLabel;
  Ref<Label> HorseValueLabel;
  Ref<Object> ScrollViewParent;
  Ref<Object> Horse1;
  Ref<Object> Horse2;
  Ref<Object> Horse3;
  Ref<Object> Horse4;
  Ref<Object> Horse5;
  Ref<Object> Horse6;
  Ref<Object> Horse7;
  Ref<Object> Horse8;
  Ref<Object> Horse9;
  Ref<Object> Horse10;
  Ref<ScrollView> Centerer;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnSelect(const Ref<HorseSelectButtonComponent>& button, const std::shared_ptr<Horse>& horse);
  void OnCentred(const Ref<Object>& item);
  void DimAll();
  void ClearStats();

  std::vector<Ref<HorseSelectButtonComponent>> _horseButtons;
  Ref<HorseSelectButtonComponent> _lastComponent;
  bool _isListFollowed = false;
};
