#include "game/career/season/MysteryBoxPrizeMarkerComponent.h"

#include "engine/scene/Schema.h"

COMPONENT(MysteryBoxPrizeMarkerComponent) {
  FIELDS(Highlight, Claimed, BoxIcon, CountHolder, CountLabel);
  HANDLERS(OnTapped);
}

// A marker made under a hidden meter wakes when the meter shows, after its data was set.
void MysteryBoxPrizeMarkerComponent::Awake() {
  if (_hasData) return;
  Highlight->SetActive(false);
  Claimed->SetActive(false);
  BoxIcon->SetActive(true);
}

void MysteryBoxPrizeMarkerComponent::SetData(int idx, bool isClickable, Action onClicked,
                                             bool isClaimed, int index) {
  _hasData = true;
  Highlight->SetActive(isClickable);
  _raceIndexString = std::to_string(idx);
  _onClickedAction = std::move(onClicked);
  _isClickable = isClickable;
  Claimed->SetActive(isClaimed);
  BoxIcon->SetActive(!isClaimed);
  CountHolder->SetActive(!isClaimed && index != -1);
  CountLabel->SetText(std::to_string(index));
}

void MysteryBoxPrizeMarkerComponent::OnTapped() {
  if (!_isClickable || !_onClickedAction) return;
  _isClickable = false;
  Highlight->SetActive(false);
  // The callback may place the markers again, this one among them.
  const Action action = _onClickedAction;
  action(_raceIndexString);
}
