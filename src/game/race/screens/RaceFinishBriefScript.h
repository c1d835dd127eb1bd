// The verdict as the winner crosses the line: "YOU WON!" or "YOU LOST!". It pays a won race, moves
// the rivals' difficulty, notes which prompt is due after this race, and after two seconds hands
// over to the full results.
#pragma once

#include "engine/ui/Label.h"
#include "game/Engine.h"
#include "game/foundation/core/Logger.h"

class RaceFinishBriefScript : public Component {
 public:
  static void Describe(Schema<RaceFinishBriefScript>& schema);

  static constexpr float ExitDelay = 2;

  Routine ExitSoon();

  Ref<Label> ResultLabel;

 private:
  void Start() override;
  void QueuePrompt();

  Wendrel::Logger _logger{"RaceFinishBriefScript"};
};
