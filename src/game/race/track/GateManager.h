// The starting gate: rear doors close behind each horse as it enters its stall, front doors open at
// the start, and the gate rolls away after.
#pragma once

#include <vector>

#include "game/Engine.h"
#include "game/race/track/InGameGateMover.h"

class GateManager : public Component {
 public:
  static void Describe(Schema<GateManager>& schema);

  static inline Ref<GateManager> Instance;
  static constexpr float DOOR_SECONDS = 0.2f;
  static constexpr float DOOR_SWING = 45;

  // One front door per frame, the left ones first.
  void OpenGates();
  void ShutGateAtLaneNumber(int lane);
  void MoveGateFromTrack();

  Ref<InGameGateMover> GateMover;
  // One per lane, lane 1 first.
  std::vector<Ref<Object>> FrontGatesLeft;
  std::vector<Ref<Object>> FrontGatesRight;
  std::vector<Ref<Object>> RearGatesLeft;
  std::vector<Ref<Object>> RearGatesRight;

 private:
  void Awake() override;
  void OnDestroy() override;
  Routine OpenGatesInTurn();
};
