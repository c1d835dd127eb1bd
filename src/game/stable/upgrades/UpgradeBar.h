// One attribute of the horse as a bar, with what the chosen upgrade would add to it shown beyond.
#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/data/static/Upgrade.h"

class UpgradeBar : public Component {
 public:
  static void Describe(Schema<UpgradeBar>& schema);

  // "Attr1" to "Attr4"; any other reads 0.
  std::string attrName;
  Ref<Label> NameLabel;
  Ref<Sprite> MeterFill;
  Ref<Label> UserRating;
  Ref<Sprite> UpgradeFill;
  Ref<Label> UpgradeRating;
  float barWidth = 246;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowCurrent();
  void Preview(const Upgrade* upgrade, const std::string& buttonId);
  float Current() const;
  float Maximum() const;
  float Boost(const Upgrade& upgrade) const;
};
