// The name plates over the barn's stalls: each shows its tier and the name of the grown horse in
// it.
#pragma once

#include <map>
#include <vector>

#include "engine/ui/WorldLabel.h"
#include "game/Engine.h"

class StallSignHelper : public Component {
 public:
  static void Describe(Schema<StallSignHelper>& schema);

  void UpdateSigns();
  const std::map<int, Ref<WorldLabel>>& Plates() const { return _textMeshDictionary; }

  // The race season's decoration of the special stall.
  Ref<Object> SpecialBlanketAndPlaque;
  // In stall order: tiers 1 to 10, then the special tiers.
  std::vector<Ref<WorldLabel>> TextMeshes;

 private:
  void Awake() override;

  std::map<int, Ref<WorldLabel>> _textMeshDictionary;
};
