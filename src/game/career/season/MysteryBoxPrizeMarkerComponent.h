// A mystery box on the season's progress meter, at the race that earns it. It glows once the race
// is won, opens on a tap, and keeps a check mark once opened.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Label.h"
#include "game/Engine.h"

class MysteryBoxPrizeMarkerComponent : public Component {
 public:
  static void Describe(Schema<MysteryBoxPrizeMarkerComponent>& schema);

  using Action = std::function<void(const std::string& raceIndex)>;

  // `index` is the race's number within its series; -1 hides it.
  void SetData(int idx, bool isClickable, Action onClicked, bool isClaimed, int index);
  void OnTapped();

  bool IsClickable() const { return _isClickable; }
  const std::string& RaceIndex() const { return _raceIndexString; }

  Ref<Object> Highlight;
  Ref<Object> Claimed;
  Ref<Object> BoxIcon;
  Ref<Object> CountHolder;
  Ref<Label> CountLabel;

 private:
  void Awake() override;

  std::string _raceIndexString;
  bool _isClickable = false;
  bool _hasData = false;
  Action _onClickedAction;
};
