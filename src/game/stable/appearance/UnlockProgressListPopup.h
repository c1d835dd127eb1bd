// What the player has of the looks that are won: the premium coats ("breeding patterns") and the
// countries' silks, each a list with a count in its title. It is filled once, when the stable
// screen starts, and then only shown and hidden.
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/Engine.h"
#include "game/foundation/localisation/LocalizedString.h"

class UnlockProgressListPopup : public Component {
 public:
  static void Describe(Schema<UnlockProgressListPopup>& schema);

  static constexpr float ScrollDelay = 0.05f;

  void SetData();
  void ShowBreedingPanel();
  void ShowJockeySilkPanel();
  void ScrollBreedingToTop();
  void ScrollJockeyToTop();
  void OnCloseButtonPressed();

  const LocalizedString& BreedingPatternsTitle() const { return _BreedingPatternsTitle; }
  const LocalizedString& JockeySilkTitle() const { return _JockeySilkTitle; }

  Ref<Label> PopUpTitle;
  Ref<ScrollView> BreedingScrollView;
  Ref<ScrollView> JockeyScrollView;
  Ref<Label> UnlockTip;
  Ref<Object> JockeySilksContainer;
  Ref<Object> BreedingPatternContainer;
  Ref<Object> BreedingDragScrollView;
  Ref<Object> JockeyDragScrollView;
  Ref<Object> JockeySilkRowTemplate;
  Ref<Object> BreedingPatternRowTemplate;

 private:
  void FillBreedingPatterns();
  void FillJockeySilks();
  void ShowList(bool breedingPatterns);

  LocalizedString _BreedingPatternsTitle;
  LocalizedString _JockeySilkTitle;
};
