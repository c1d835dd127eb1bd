// The developer's race select screen: any race of any region, run with the player's horse set to
// attributes typed in by hand. A developer build reaches it, and turns the race simulation's
// reports on or off, through stored settings that the first main menu of a run reads.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/Engine.h"

class DebugRaceScreenScript : public Component {
 public:
  static void Describe(Schema<DebugRaceScreenScript>& schema);

  // A stored setting of this name opens the screen once and is then taken away.
  static constexpr std::string_view OpenScreenSetting = "debug_race_screen";
  // 1 reads the set-ups and turns the reports on, 0 turns them off.
  static constexpr std::string_view SimulationSetting = "debug_race_sim";
  static void OpenIfAsked();

  void OnArrow();
  void OnLoadDefaultTier();
  // Fields that are not numbers stop it with an error.
  void OnRaceStartPressed();
  const std::string& CurType() const { return _curType; }

  Ref<TextField> attr1;
  Ref<TextField> attr2;
  Ref<TextField> attr3;
  Ref<TextField> attr4;
  Ref<TextField> tier;
  Ref<TextField> race;
  Ref<Label> racetype;

 private:
  void Start() override;
  void ShowType();

  std::string _curType = "major";
};
