// The finish line. The first horse to cross it while it is armed wins. A full race starts with it
// disarmed: the player's horse arms it a little after its own first pass, and only a horse on its
// second pass can then end the race.
#pragma once

#include <memory>
#include <vector>

#include "game/Engine.h"
#include "game/foundation/core/WDEvent.h"

class Horse;
class HorseController;

class FinishLine : public Component {
 public:
  static void Describe(Schema<FinishLine>& schema);

  static inline Ref<FinishLine> Instance;
  // Game seconds after the player's horse passes the disarmed line.
  static constexpr float REARM_DELAY = 3;

  using FinishHandler = Wendrel::Utils::WDEvent<std::shared_ptr<Horse>>;
  // Raised with the winner.
  static inline FinishHandler OnFinishLineCrossed;
  static void RaiseFirstHorseAcrossFinishLine(const std::shared_ptr<Horse>& winner);

  // Each also arms or disarms the close-finish line.
  void Activate();
  void Deactivate();
  void FinishRace(HorseController& winningHorseController);

  // A horse crossing: what the engine's trigger does, for a horse found above the collider.
  void OnHorseCrossed(HorseController& horse);
  // How many times a horse has crossed the line in this race.
  int PassesOf(const HorseController& horse) const;
  // The passes a horse needs to win: two in a full race, one otherwise.
  static int PassesToFinish();

  bool isActive = true;
  bool isRaceOver = false;

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;

  std::vector<std::pair<Ref<HorseController>, int>> _passes;
};
