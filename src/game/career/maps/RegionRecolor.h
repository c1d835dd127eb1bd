// Tints the widget of its object in the colour of the current region, or of the viewed one, and
// follows it as it changes.
#pragma once

#include "engine/ui/Widget.h"
#include "game/Engine.h"

class RegionRecolor : public Component {
 public:
  static void Describe(Schema<RegionRecolor>& schema);

  // A negative region means the viewed region with UseCurrentViewRegion, else the current one.
  Color GetColorForRegion(int curRegion) const;

  bool UseCurrentViewRegion = false;
  bool Darken = false;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnRegionChanged(int region);
  void OnViewRegionChanged(int region);

  Ref<Widget> _myWidget;
  float _darkenAmount = 0.5f;
};
