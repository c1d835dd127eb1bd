// One category's button on the upgrades screen. The selected one is drawn inverted, and the list
// brings it to its centre.
#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/data/static/Upgrade.h"

class UpgradesScreenScript;
namespace engine {
class ScrollView;
}

class UpgradeButton : public Component {
 public:
  static void Describe(Schema<UpgradeButton>& schema);

  static constexpr float SelectDelay = 0.25f;
  // How hard the list that holds the buttons springs, per second.
  static constexpr float SpringStrength = 6;

  // When a button is selected; the others let go.
  static inline Signal<UpgradeButton&> OnUpgradeButtonClicked;

  // Its tap, and the screen's first choice.
  void OnUpgradeSelected();
  bool IsSelected() const { return _isSelected; }

  Ref<Sprite> Backing;
  Ref<Sprite> Icon;
  Ref<Label> TitleLabel;
  std::string UpgradeId;
  Ref<UpgradesScreenScript> UpgradeScreen;

 private:
  void Awake() override;
  void OnDestroy() override;

  void HearScreensFirstChoice(const Upgrade* upgrade, const std::string& buttonId);
  void SetSelected(bool selected);
  void CentreListOnMe();
  // The list that the button lies in, if any.
  Ref<ScrollView> List() const;

  Color _unselectedIconColor{0.36f, 0.36f, 0.36f, 1};
  bool _isSelected = false;
};
