/*
 * Fills one row of a list of finishers and brings it into view. SetData stores the values and
 * passes on to UpdateAndShowRow, which writes them to the widgets, turns on the object that Awake
 * turned off, and slides it in if asked. Depths and colours are separate calls that act straight
 * on the widgets.
 */
#include "game/race/screens/ResultRow.h"

#include "engine/base/Log.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/career/maps/RegionRecolor.h"
#include "game/data/Helpers.h"
#include "game/data/horses/Horse.h"
#include "game/stable/appearance/HorseAppearanceIcon.h"

COMPONENT(ResultRow) {
  FIELDS(BaseDepth, NameLabel, TimeLabel, OddsLabel, NumberLabel, NumberBackground, BG,
         IsUserHorseInRow);
  OPTIONAL_FIELDS(PlaceObj, PlaceLabel, PlaceBackground, UpperBevel, LowerBevel, Shadow, HorseIcon);
}

namespace {

// Offsets added to BaseDepth, which keep the parts of a row in a fixed order: with a BaseDepth of
// 20 the name lies at 21 and the odds at 39.
constexpr int NameDepth = 1;
constexpr int UpperBevelDepth = 2;
constexpr int ShadowDepth = 3;
constexpr int PlaceBackgroundDepth = 4;
constexpr int LowerBevelDepth = 5;
constexpr int OddsDepth = 19;

// Skips an unset widget, since the bevels, the shadow and the place's backing are optional.
void SetDepthOf(const Ref<Sprite>& widget, int depth) {
  if (widget) widget->SetDepth(depth);
}

}  // namespace

void ResultRow::Awake() { GetObject().SetActive(false); }

void ResultRow::SetData(const std::shared_ptr<Horse>& horse, int place, std::string time,
                        std::string odds, bool animate, float delay) {
  _horse = horse;
  _place = place;
  _time = std::move(time);
  _odds = std::move(odds);
  UpdateAndShowRow(animate, delay);
}

// Works from the stored values, so it can be called again without SetData. With no horse, the
// name, number and silk colour stay as they were, while place, time and odds are still written.
void ResultRow::UpdateAndShowRow(bool animate, float delay) {
  if (_horse) {
    NameLabel->SetText(_horse->name());
    NumberLabel->SetText(std::to_string(_horse->number()));
    NumberBackground->SetColor(Helpers::GetColorFromJockeyColor(_horse->jockeycolor()));
    if (HorseIcon) HorseIcon->SetHorseIcon(_horse);
  }
  if (PlaceLabel) PlaceLabel->SetText(std::to_string(_place));
  TimeLabel->SetText(_time);
  OddsLabel->SetText(_odds);
  GetObject().SetActive(true);
  if (!animate) return;

  Log::Info("Trying to animate");
  Object& row = GetObject();
  // A row filled again mid-slide comes back to where the layout put it, not to where it was.
  Tweens::Kill(row);
  // Read once, at the first animated fill, and kept from then on; read again during a slide, a
  // halfway point would become the row's new home.
  if (!_restingPosition) _restingPosition = row.LocalPosition();
  // The offset is applied at once, so the row waits out its delay there: one resting at (0, 100)
  // starts from (-132, -540).
  row.SetLocalPosition(*_restingPosition + Vec3(EntryOffsetX, EntryOffsetY, 0));
  Tweens::MoveLocal(row, *_restingPosition, EntryTime).SetDelay(delay);
  Tweens::PunchScale(row, {.amount = Vec3(EntryPunch, EntryPunch, EntryPunch), .vibrato = 1},
                     EntryTime)
      .SetDelay(delay);
}

void ResultRow::SetDepths() {
  SetDepthOf(BG, BaseDepth);
  NameLabel->SetDepth(BaseDepth + NameDepth);
  TimeLabel->SetDepth(BaseDepth + NameDepth);
  if (HorseIcon) HorseIcon->SetDepth(BaseDepth + NameDepth);
  SetDepthOf(UpperBevel, BaseDepth + UpperBevelDepth);
  SetDepthOf(Shadow, BaseDepth + ShadowDepth);
  SetDepthOf(PlaceBackground, BaseDepth + PlaceBackgroundDepth);
  SetDepthOf(LowerBevel, BaseDepth + LowerBevelDepth);
  OddsLabel->SetDepth(BaseDepth + OddsDepth);
}

void ResultRow::SetBackGroundColor(Color col) {
  // Scales to the 0 to 1 range that the sprite's colour uses, so 51 becomes 0.2. A colour already
  // in that range would come out almost black and clear.
  if (BG) BG->SetColor(Color{col.r / 255, col.g / 255, col.b / 255, col.a / 255});
}

// The player's row is brass, so that it is found at a glance; its texts go dark to be read on it.
void ResultRow::SetIsUserRow() {
  // Without a background nothing changes, the texts included: dark text is only meant to be read
  // on brass.
  if (!BG) return;
  if (const Ref<RegionRecolor> recolor = BG->GetObject().Get<RegionRecolor>()) {
    // A row tinted in the region's colour gives that up, and its place goes grey.
    recolor->SetEnabled(false);
    if (PlaceLabel) PlaceLabel->SetColor(UserPlaceColor);
  } else if (PlaceLabel) {
    PlaceLabel->SetColor(TextOnBrass);
  }
  // When the atlas lacks the brass sprite the row keeps its own, but still gets the dark texts and
  // the white below.
  if (SpriteAtlas::Find(UserRowSprite)) BG->SetSprite(UserRowSprite);
  for (const auto& label : {NameLabel, TimeLabel, OddsLabel}) {
    label->SetColor(TextOnBrass);
    label->SetShadowColor(Colors::Clear);
  }
  // White in 0 to 255 terms, replacing whatever tint the background had.
  SetBackGroundColor(Color{255, 255, 255, 255});
}
