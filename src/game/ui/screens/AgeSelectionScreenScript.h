// The age gate: first the question whether the player agrees to the collection of data, then a
// scrolling picker of ages from which the player's age is taken. It leads on to the horse's looks.
#pragma once

#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "game/Engine.h"

class AgeSelectionScreenScript : public Component {
 public:
  static void Describe(Schema<AgeSelectionScreenScript>& schema);

  static constexpr int YoungestAge = 4;
  static constexpr int OldestAge = 99;
  // The entry that the layout carries, and the others copy.
  static constexpr int TemplateAge = 13;
  // Where the list starts, and the age of a player who does not move it.
  static constexpr int DefaultAge = 12;
  static constexpr float InitialCenterDelay = 0.1f;
  static constexpr float ExitDelay = 0.5f;

  // The consent buttons.
  void SaveConfirmDataCollection();
  void DontSaveConfirmDataCollection();
  void InitialCenter();
  void OnContinueClicked();
  void ExitScreen();
  void OnTosClicked();
  void OnPrivacyClicked();
  void OpenTOS();
  void OpenPrivacy();

  Ref<Grid> ScrollGrid;
  Ref<Object> templateThirteen;
  Ref<Object> ContinueButton;
  Ref<ScrollView> Centerer;

 private:
  void Start() override;
  void BuildPicker();
  void AskForConsent();
  int PickedAge() const;
  static void StoreConsent(bool accepted);

  bool _isExiting = false;
};
