/*
 * UseCurrentViewRegion decides which of the two region events recolours the widget, though both
 * stay subscribed from Awake to OnDestroy. OnEnable and the handlers all take their colour from
 * GetColorForRegion and do nothing without the widget that Awake fetches.
 */
#include "game/career/maps/RegionRecolor.h"

#include "engine/scene/Schema.h"
#include "game/data/career/RegionDataManager.h"
#include "game/foundation/core/UIUtils.h"

namespace {

// A squared distance, so colours count as the same when they lie less than about 0.00001 apart.
constexpr float SameColour = 1e-10f;

bool AreEqual(Color a, Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < SameColour;
}

}  // namespace

COMPONENT(RegionRecolor) { FIELDS(UseCurrentViewRegion, Darken); }

void RegionRecolor::Awake() {
  _myWidget = GetObject().Get<Widget>();
  RegionDataManager::OnRegionChange.Subscribe(this, &RegionRecolor::OnRegionChanged);
  RegionDataManager::OnViewRegionChange.Subscribe(this, &RegionRecolor::OnViewRegionChanged);
}

void RegionRecolor::OnDestroy() {
  RegionDataManager::OnRegionChange.Unsubscribe(this);
  RegionDataManager::OnViewRegionChange.Unsubscribe(this);
}

void RegionRecolor::OnEnable() {
  if (!_myWidget) return;
  const Color colour = GetColorForRegion(-1);
  if (!AreEqual(_myWidget->GetColor(), colour)) _myWidget->SetColor(colour);
}

void RegionRecolor::OnRegionChanged(int /*region*/) {
  // The -1 makes GetColorForRegion read the region from the manager, so the manager must hold the
  // new region before it raises the event.
  if (!UseCurrentViewRegion && _myWidget) _myWidget->SetColor(GetColorForRegion(-1));
}

void RegionRecolor::OnViewRegionChanged(int region) {
  if (UseCurrentViewRegion && _myWidget) _myWidget->SetColor(GetColorForRegion(region));
}

Color RegionRecolor::GetColorForRegion(int curRegion) const {
  if (curRegion < 0 && RegionDataManager::Instance) {
    curRegion = UseCurrentViewRegion ? RegionDataManager::Instance->CUR_VIEWING_REGION
                                     : RegionDataManager::Instance->CUR_REGION;
  }
  Color colour = UIUtils::GetColorForRegion(curRegion);
  if (Darken) {
    // Darkening ends opaque whatever the alpha was: at 0.5 a red of 0.8 becomes 0.4, with alpha 1.
    colour = (colour * _darkenAmount).WithAlpha(1);
  }
  return colour;
}
