// One horse in a list of finishers: its place, its number on its silk's colour, its head, its name,
// a time (or its jockey) and its odds. It can slide and punch into view after a delay.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class Horse;
class HorseAppearanceIcon;

class ResultRow : public Component {
 public:
  static void Describe(Schema<ResultRow>& schema);

  // Where an animated row starts, from its place in the list, and how it comes back.
  static constexpr float EntryOffsetX = -132;
  static constexpr float EntryOffsetY = -640;
  static constexpr float EntryTime = 0.33f;
  static constexpr float EntryPunch = 1.25f;
  static constexpr Color UserPlaceColor{0.5f, 0.5f, 0.5f, 1};
  static constexpr std::string_view UserRowSprite = "RowBrass";
  static constexpr Color TextOnBrass = Color::FromBytes(0x07, 0x12, 0x1F);

  void SetData(const std::shared_ptr<Horse>& horse, int place, std::string time, std::string odds,
               bool animate, float delay);
  void UpdateAndShowRow(bool animate, float delay);
  void SetDepths();
  // Components from 0 to 255.
  void SetBackGroundColor(Color col);
  void SetIsUserRow();

  const std::shared_ptr<Horse>& GetHorse() const { return _horse; }
  int GetPlace() const { return _place; }

  int BaseDepth = 0;
  Ref<Object> PlaceObj;
  Ref<Label> PlaceLabel;
  Ref<Sprite> PlaceBackground;
  Ref<Label> NameLabel;
  Ref<Label> TimeLabel;
  Ref<Label> OddsLabel;
  Ref<Label> NumberLabel;
  Ref<Sprite> NumberBackground;
  Ref<Sprite> BG;
  Ref<Sprite> UpperBevel;
  Ref<Sprite> LowerBevel;
  Ref<Sprite> Shadow;
  bool IsUserHorseInRow = false;
  Ref<HorseAppearanceIcon> HorseIcon;

 private:
  void Awake() override;

  std::shared_ptr<Horse> _horse;
  int _place = 0;
  std::string _time;
  std::string _odds;
  std::optional<Vec3> _restingPosition;
};
