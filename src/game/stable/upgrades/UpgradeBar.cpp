/*
 * Draws one attribute of the active horse as a fill whose width is its share of the maximum. Each
 * selection on the upgrades screen clears the old preview, redraws the current value, and adds a
 * second fill and a "+" figure if the upgrade raises this attribute. Horse and values are looked
 * up anew at each drawing, so nothing here needs refreshing when they change.
 */
#include "game/stable/upgrades/UpgradeBar.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "game/data/player/UserHorseManager.h"
#include "game/stable/upgrades/UpgradesScreenScript.h"

COMPONENT(UpgradeBar) {
  FIELDS(attrName, NameLabel, MeterFill, UserRating, UpgradeFill, UpgradeRating, barWidth);
}

namespace {

// A name's position is also its index into the horse's attributes and maxima and the upgrade's
// boosts, so the order matters.
constexpr std::string_view AttributeNames[] = {"Attr1", "Attr2", "Attr3", "Attr4"};

// 0 to 3, or -1.
int IndexOf(std::string_view attrName) {
  for (int i = 0; i < 4; ++i) {
    if (attrName == AttributeNames[i]) return i;
  }
  return -1;
}

// Whole numbers without a point, as the attributes usually are.
std::string Rating(float value) { return fmt::format("{:g}", value); }

void SetFillWidth(const Ref<Sprite>& fill, float width) {
  if (!fill) return;
  fill->SetWidth(width);
  // An empty fill would still draw its rounded ends.
  fill->GetObject().SetActive(width >= 1);
}

}  // namespace

void UpgradeBar::Awake() {
  UpgradesScreenScript::OnUpgradeSelected.Subscribe(this, &UpgradeBar::Preview);
}

void UpgradeBar::OnDestroy() { UpgradesScreenScript::OnUpgradeSelected.Unsubscribe(this); }

void UpgradeBar::Start() { ShowCurrent(); }

float UpgradeBar::Current() const {
  const auto horse = UserHorseManager::GetActiveHorse();
  const int index = IndexOf(attrName);
  return horse && index >= 0 ? horse->attributes()[index] : 0;
}

float UpgradeBar::Maximum() const {
  const auto horse = UserHorseManager::GetActiveHorse();
  const int index = IndexOf(attrName);
  return horse && index >= 0 ? horse->maxAttributes()[index] : 0;
}

float UpgradeBar::Boost(const Upgrade& upgrade) const {
  const int index = IndexOf(attrName);
  return index >= 0 ? upgrade.Boosts()[index] : 0;
}

void UpgradeBar::ShowCurrent() {
  const float current = Current();
  const float maximum = Maximum();
  UserRating->SetText(Rating(current));
  // With a width of 246, 50 out of 200 gives 61.5, cut to 61. A maximum of 0, as when there is no
  // horse, gives an empty bar instead of a division by zero.
  SetFillWidth(MeterFill, maximum > 0 ? std::trunc(barWidth * current / maximum) : 0);
}

void UpgradeBar::Preview(const Upgrade* upgrade, const std::string& /*buttonId*/) {
  // Cleared before the early returns, so that no selection, or one without a boost here, leaves no
  // old preview behind.
  UpgradeRating->SetText("");
  SetFillWidth(UpgradeFill, 0);
  ShowCurrent();
  if (!upgrade) return;
  const float boost = Boost(*upgrade);
  if (boost <= 0) return;
  const float maximum = Maximum();
  UpgradeRating->SetText("+" + Rating(boost));
  // Measured from the start of the bar, so it includes the current value: 50 plus 30 out of 200
  // gives 98.4, cut to 98.
  SetFillWidth(UpgradeFill, maximum > 0 ? std::trunc(barWidth * (Current() + boost) / maximum) : 0);
}
