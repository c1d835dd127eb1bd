/*
 * Keeps the buttons exclusive without an owner: the selected one raises a signal shared by the
 * whole class, and the others hear it and let go. It then draws itself selected, passes its id to
 * the screen and centres the list on itself. The screen's own signal is heard just once, to pick
 * up the first choice.
 */
#include "game/stable/upgrades/UpgradeButton.h"

#include "engine/scene/Schema.h"
#include "engine/ui/ScrollView.h"
#include "game/stable/upgrades/UpgradesScreenScript.h"

COMPONENT(UpgradeButton) {
  FIELDS(Backing, Icon, TitleLabel, UpgradeId, UpgradeScreen, _unselectedIconColor);
  HANDLERS(OnUpgradeSelected);
}

void UpgradeButton::Awake() {
  OnUpgradeButtonClicked.Subscribe(this, [this](UpgradeButton& clicked) {
    if (&clicked != this) SetSelected(false);
  });
  UpgradesScreenScript::OnUpgradeSelected.Subscribe(this, &UpgradeButton::HearScreensFirstChoice);
  SetSelected(false);
  // The list springs softly, to a button as beyond its ends.
  if (const Ref<ScrollView> list = List()) list->SetSpringStrength(SpringStrength);
}

void UpgradeButton::OnDestroy() {
  OnUpgradeButtonClicked.Unsubscribe(this);
  UpgradesScreenScript::OnUpgradeSelected.Unsubscribe(this);
}

// The screen's first choice is drawn before the buttons know of it; from then on they follow taps.
void UpgradeButton::HearScreensFirstChoice(const Upgrade* /*upgrade*/,
                                           const std::string& buttonId) {
  // Lets go whether or not the id is its own, so that later choices on the screen cannot select a
  // button by this path.
  UpgradesScreenScript::OnUpgradeSelected.Unsubscribe(this);
  if (buttonId == UpgradeId) CallLater(SelectDelay, [this] { OnUpgradeSelected(); });
}

void UpgradeButton::OnUpgradeSelected() {
  OnUpgradeButtonClicked.Raise(*this);
  SetSelected(true);
  if (UpgradeScreen) UpgradeScreen->OnUpgradeClick(UpgradeId);
  CentreListOnMe();
}

void UpgradeButton::SetSelected(bool selected) {
  _isSelected = selected;
  // The two colours change places: white on grey when selected, grey on white otherwise.
  const Color front = selected ? Colors::White : _unselectedIconColor;
  if (Icon) Icon->SetColor(front);
  if (TitleLabel) TitleLabel->SetColor(front);
  if (Backing) Backing->SetColor(selected ? _unselectedIconColor : Colors::White);
}

Ref<ScrollView> UpgradeButton::List() const {
  const Ref<Object> parent = GetObject().Parent();
  // The search starts at the parent, and finds nothing for a button that has none; callers must
  // allow for null.
  return parent ? parent->GetInParents<ScrollView>() : nullptr;
}

void UpgradeButton::CentreListOnMe() {
  const Ref<ScrollView> list = List();
  if (list && list->IsEnabled()) list->CentreOn(GetObject());
}
