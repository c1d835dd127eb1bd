/*
 * Lays out one region's page of the career map and then draws it in city by city. SetNextMap
 * stores the region and direction; ShowMap stops the chain still running, places cities, lines,
 * pin and name plates at once, and schedules AnimateMapNodes. That method grows a city, widens the
 * line to the next one and calls itself when the widening ends. Delayed steps compare the number
 * they captured with _chain, so raising it in StopChain silences the older ones. The layout has to
 * be finished before the first step, because the steps read the line widths that ShowMap set.
 */
#include "game/career/maps/CountryMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widget.h"
#include "game/data/career/RaceType.h"
#include "game/data/career/RegionDataManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/localisation/iLoc.h"

namespace {

// The number of the last node in a region's group: the line to the next page starts there, and the
// line to the previous page aims there.
constexpr int MajorCount = 5;
// Compares below the city numbers, which start at 1, so ShowMap has to test for it by name beside
// p < _currentMajor, which alone would count no city as won.
constexpr int AllComplete = -1;

// Indexed by region - 1, so the order is that of the regions. It needs at least MAX_REGIONS
// entries, since SpriteNameForRegion checks against that number and not against the array's
// length.
constexpr std::string_view Outlines[] = {"USA",   "UK",     "Ireland",   "France",  "HongKong",
                                         "Japan", "Canada", "Australia", "Germany", "UAE"};

// Turns `line` about z so that its x axis, along which its sprite runs, points at `target`; both
// in the space of the line's parent.
void AimAt(Object& line, Vec3 target) {
  const Vec3 delta = target - line.LocalPosition();
  // A line already at its target has no direction to turn to and keeps the one it has.
  if (delta.x == 0 && delta.y == 0) return;
  // The angle is counted from the x axis: a delta of (100, 100) gives 45 degrees, and (0, -50)
  // gives -90.
  line.SetLocalEuler({0, 0, glm::degrees(std::atan2(delta.y, delta.x))});
}

// An object without a parent has the world as its local space, so the point goes back unchanged.
Vec3 InParentSpace(const Object& of, Vec3 world) {
  const Ref<Object> parent = of.Parent();
  return parent ? parent->ToLocal(world) : world;
}

}  // namespace

COMPONENT(CountryMap) {
  FIELDS(Map, Cities, DottedLines, Nodes, PreviousRegionDottedLine, NextRegionDottedLine, LineSpeed,
         DotAnimInTime, DotPunchScaleTime, DotPunchScaleAmount, DotPunchSclaleVibrato,
         DotPunchSclaleElasticity, ChangeCountryTransitionSpeed, MajorButon);
}

std::string_view CountryMap::SpriteNameForRegion(int region) {
  return region >= 2 && region <= RegionDataManager::MAX_REGIONS ? Outlines[region - 1]
                                                                 : Outlines[0];
}

void CountryMap::SetNextMap(int curViewRegion, bool isForward) {
  _curRegion = curViewRegion;
  _isForward = isForward;
  ShowMap();
}

void CountryMap::AnimateOff() { ShowMap(); }

// Groups count from 0 and cities from 1, as the nodes are named. A region of 0 arrives here as
// group -1 and is answered with null, which the callers take as a missing node.
Object* CountryMap::FindNode(int groupIndex, int city) const {
  if (groupIndex < 0 || groupIndex >= GroupCount() || !Nodes[groupIndex]) return nullptr;
  return Nodes[groupIndex]->Find("Node_" + std::to_string(city)).Get();
}

Sprite* CountryMap::LineSprite(const Ref<Object>& line) {
  if (!line) return nullptr;
  const Ref<Sprite> sprite = line->GetInChildren<Sprite>(/*includeInactive=*/true);
  return sprite ? sprite.Get() : nullptr;
}

Vec3 CountryMap::InMapSpace(const Object& node) const {
  return GetObject().ToLocal(node.Position());
}

void CountryMap::PointLine(const Ref<Object>& line, const Object* from, const Object* to,
                           Vec3 shift) {
  if (!line) return;
  // The line is moved first, since AimAt measures the angle from where the line stands.
  if (from) line->SetPosition(from->Position());
  // The nodes of the other page lie in this same map, so the shift moves the target one page
  // along: a node at x = -300 with a shift of 2272 is aimed at as x = 1972. Without a node the
  // shift is dropped too.
  const Vec3 target = GetObject().ToWorld(to ? InMapSpace(*to) + shift : Vec3(0));
  AimAt(*line, InParentSpace(*line, target));
}

// Raising the number stops the steps still to come, but a tween already under way would go on
// changing the scales and widths that ShowMap is about to set, so those are killed as well.
void CountryMap::StopChain() {
  ++_chain;
  _chainRunning = false;
  CancelCalls("AnimateMapNodes");
  for (const Ref<MapMajorCity>& city : Cities) {
    if (city) Tweens::Kill(city->GetObject());
  }
  for (const Ref<Object>& line : DottedLines) {
    if (Sprite* sprite = LineSprite(line)) Tweens::Kill(Owner(*sprite));
  }
  // This line's tween has no callback that compares the chain's number, so only killing it ends
  // it.
  if (Sprite* sprite = LineSprite(NextRegionDottedLine)) Tweens::Kill(Owner(*sprite));
}

// Works from the stored region and direction alone, which is why AnimateOff can simply run it
// again. The order matters: cities are placed before the lines take their place and width from
// them, and the pin is attached before PlaceNamePlates, which counts it as an obstacle.
void CountryMap::ShowMap() {
  StopChain();
  const int group = _curRegion - 1;
  const int lastGroup = GroupCount() - 1;

  // The lines off the page: from the last city to the next page's first, and from the first city
  // back to the previous page's last.
  if (Sprite* next = LineSprite(NextRegionDottedLine)) {
    // Going back, this line stays in sight at full width. Going forward, the end of this method
    // hides it again and the last step of the chain draws it in.
    next->SetEnabled(true);
    next->SetWidth(PageWidth);
  }
  // The pages form a ring: with ten groups, group 9 leads on to group 0, and group 0 leads back to
  // group 9.
  const int nextGroup = group >= lastGroup ? 0 : group + 1;
  PointLine(NextRegionDottedLine, FindNode(group, MajorCount), FindNode(nextGroup, 1), _pageVector);
  const int previousGroup = group <= 0 ? lastGroup : group - 1;
  PointLine(PreviousRegionDottedLine, FindNode(group, 1), FindNode(previousGroup, MajorCount),
            -_pageVector);

  if (Map) {
    Map->SetSprite(SpriteNameForRegion(_curRegion));
    // Read after the new sprite is set, so the size follows the new outline: a picture of 500 by
    // 400 is shown at 1000 by 800.
    if (const SpriteFrame* frame = Map->Frame()) Map->SetSize(frame->size * MapScale);
  }

  for (const Ref<MapMajorCity>& city : Cities) {
    if (city) city->GetObject().SetLocalScale(0);
  }
  for (const Ref<Object>& line : DottedLines) {
    if (Sprite* sprite = LineSprite(line)) sprite->SetEnabled(false);
  }

  RegionDataManager* regions = RegionDataManager::Instance.get();
  // A missing manager counts as locked and not complete, so the current race is asked for only
  // when there is a manager.
  const bool locked = !regions || regions->GetIsRegionLocked(_curRegion);
  const bool complete = regions && regions->IsEventTypeComplete(RaceType::RACE_MAJOR, _curRegion);
  _currentMajor =
      complete ? AllComplete : (locked ? 0 : regions->GetCurrentMajorMissionIndex(_curRegion));
  if (MajorButon) MajorButon->SetActive(false);

  for (int p = 1; p <= static_cast<int>(Cities.size()); ++p) {
    const Ref<MapMajorCity>& city = Cities[p - 1];
    Object* node = FindNode(group, p);
    if (!city || !node) continue;
    city->GetObject().SetPosition(node->Position());
    city->GetObject().SetLocalScale(0);
    city->SetName(iLoc::T(fmt::format("mapCity{}_{}", _curRegion, p)).ToUpper());
    using Icon = MapMajorCity::CityIconTypes;
    // With _currentMajor at 3, cities 1 and 2 are complete and 3 is current, while 4 and 5 wear
    // the same icon as races still to run; the pin is what marks city 3 out. The lock is tested
    // first, so it wins over a finished region.
    if (locked) {
      city->SetIcon(Icon::LOCKED);
    } else if (p == _currentMajor) {
      city->SetIcon(Icon::CURRENT);
      // A world position, set only by the current city of an open page; a locked or finished page
      // leaves the earlier value.
      _currentMapRegionPosition = city->GetObject().Position();
    } else if (p < _currentMajor || _currentMajor == AllComplete) {
      city->SetIcon(Icon::COMPLETE);
    } else {
      city->SetIcon(Icon::CURRENT);
    }
  }

  for (int i = 0; i < static_cast<int>(DottedLines.size()); ++i) {
    const Ref<Object>& line = DottedLines[i];
    if (!line || i >= static_cast<int>(Cities.size()) || !Cities[i]) continue;
    line->SetPosition(Cities[i]->GetObject().Position());
    Sprite* sprite = LineSprite(line);
    // Line i runs from city i to city i + 1. A line at the last city has nowhere to go, so it is
    // placed but stays hidden.
    if (i + 1 < static_cast<int>(Cities.size()) && Cities[i + 1]) {
      const Object& from = Cities[i]->GetObject();
      const Object& to = Cities[i + 1]->GetObject();
      AimAt(*line, InParentSpace(*line, to.Position()));
      if (sprite) {
        // The width is set now although the line is hidden, because AnimateMapNodes reads it as
        // the width to grow to. Cities at (0, 0) and (300, 400) give 500. The cities must share a
        // parent for their local positions to compare.
        sprite->SetWidth(std::trunc(glm::distance(from.LocalPosition(), to.LocalPosition())));
      }
    }
    if (sprite) sprite->SetEnabled(false);
  }

  if (_currentMajor != AllComplete && MajorButon && !Cities.empty()) {
    // City numbers start at 1 and the vector at 0, so 3 gives index 2. On a locked page 0 would
    // give -1, and the clamp puts the pin on the first city.
    const int index = std::clamp(_currentMajor - 1, 0, static_cast<int>(Cities.size()) - 1);
    if (const Ref<MapMajorCity>& city = Cities[index]) {
      MajorButon->SetActive(true);
      // As a child of the city, whose scale is 0 at this point, the pin grows in together with it.
      MajorButon->SetParent(city->GetObject(), /*keepWorldTransform=*/false);
      MajorButon->SetLocalPosition(Vec3(0));
      MajorButon->SetLocalScale(1);
    }
  }

  _keptClear.clear();
  PlaceNamePlates();

  // AnimateMapNodes counts up before it uses the index, so -1 makes the first step show city 0.
  // The chain counts as running from here on, through the delay as well.
  _animatingNode = -1;
  _chainRunning = true;
  const int chain = _chain;
  CallLater(NodeAnimDelay, [this, chain] {
    if (chain == _chain) AnimateMapNodes();
  });

  if (_isForward) {
    if (Sprite* next = LineSprite(NextRegionDottedLine)) next->SetEnabled(false);
  }
}

// Each name goes on the side of its city where it covers the least of the other cities, the pin
// and the other names, and, after that, stays on the country's frame. A few rounds let a name move
// aside for one placed after it. A map shrunk to fit a small screen keeps its names at a size that
// reads.
void CountryMap::PlaceNamePlates() {
  constexpr float MarkerSize = 44;
  constexpr float Gap = 4;
  constexpr Vec2 PinSize{84, 108};
  // The map's scale at and above which the names are shown as laid out, and how much they may
  // grow beyond that on a smaller map.
  constexpr float ReadableMapScale = 0.9f;
  constexpr float MaxPlateScale = 1.4f;
  // Leaving the frame matters less than covering a city or a name, and lying under what covers the
  // map more.
  constexpr float OffFrameWeight = 0.05f;
  constexpr float KeptClearWeight = 20;
  // Names that keep making way for one another might not settle, so the rounds are limited.
  constexpr int Rounds = 4;

  // Only the offset changes during the search. Box follows it, so a plate weighed later in a round
  // sees where the earlier ones have just moved.
  struct Plate {
    MapMajorCity* city;
    Vec2 at;    // The city's place.
    Vec2 size;  // Scaled.
    Vec2 offset{0};
    Rect Box() const { return Rect::Around(at + offset, size); }
  };
  std::vector<Rect> fixed;  // The markers and the pin.
  std::vector<Plate> plates;
  const Ref<Widget> frameWidget = GetObject().Get<Widget>();
  const std::optional<Rect> frame =
      frameWidget ? std::optional<Rect>(frameWidget->LocalRect()) : std::nullopt;
  const float mapScale = GetObject().LocalScale().x;
  // A map at scale 0.75 gives 0.9 / 0.75 = 1.2; at 0.5 the quotient of 1.8 is cut to 1.4; at 0.9
  // or more the names stay at 1.
  const float plateScale =
      mapScale > 0 ? std::clamp(ReadableMapScale / mapScale, 1.f, MaxPlateScale) : 1.f;
  for (const Ref<MapMajorCity>& city : Cities) {
    if (!city) continue;
    const Vec2 at = city->GetObject().LocalPosition();
    if (MajorButon && MajorButon->IsActive() && MajorButon->Parent().Get() == &city->GetObject()) {
      // The pin stands on the city, so its box is centred half its height above: for a city at (0,
      // 0) it spans x from -42 to 42 and y from 0 to 108.
      fixed.push_back(Rect::Around(at + Vec2(0, PinSize.y / 2), PinSize));
    }
    if (!city->NamePlate) {
      fixed.push_back(Rect::Around(at, Vec2(MarkerSize)));
      continue;
    }
    city->NamePlate->GetObject().SetLocalScale(plateScale);
    plates.push_back({city.Get(), at, city->NamePlate->Size() * plateScale});
  }
  // A plate's own city is an obstacle too, which keeps a name off its own marker.
  for (const Plate& plate : plates) fixed.push_back(Rect::Around(plate.at, Vec2(MarkerSize)));

  const auto area = [](const Rect& rect) {
    return rect.IsEmpty() ? 0.f : rect.Size().x * rect.Size().y;
  };
  // Places round the city, the nearest first and, as near, under it before over it.
  const auto candidates = [](const Plate& plate) {
    // Distances between centres that leave the gap free between marker and plate. A plate of 200
    // by 40 gives 22 + 4 + 20 = 46 below and 22 + 4 + 100 = 126 beside.
    const float below = MarkerSize / 2 + Gap + plate.size.y / 2;
    const float beside = MarkerSize / 2 + Gap + plate.size.x / 2;
    std::vector<Vec2> offsets;
    // Seven heights with eleven places each, the middle and five to either side, make 77
    // candidates.
    for (const float dy : {-below, below, 0.f, -below - plate.size.y / 2, below + plate.size.y / 2,
                           -below - plate.size.y - Gap, below + plate.size.y + Gap}) {
      for (const float share : {0.f, 0.25f, 0.5f, 0.75f, 1.f, 1.25f}) {
        offsets.push_back({share * beside, dy});
        if (share > 0) offsets.push_back({-share * beside, dy});
      }
    }
    // Mirrored places are equally far away. The lower y then goes first, and at the same height
    // the stable sort keeps the positive x ahead of its mirror, as they were added.
    std::ranges::stable_sort(offsets, [](Vec2 a, Vec2 b) {
      const float da = glm::length(a), db = glm::length(b);
      return da != db ? da < db : a.y < b.y;
    });
    return offsets;
  };
  // Each plate needs a starting place before the first round, since the cost of one reads the
  // boxes of the others.
  for (Plate& plate : plates) plate.offset = {0, -(MarkerSize / 2 + Gap + plate.size.y / 2)};
  for (int round = 0; round < Rounds; ++round) {
    bool moved = false;
    for (size_t i = 0; i < plates.size(); ++i) {
      Plate& plate = plates[i];
      // The cost is an area with weights. A plate of 200 by 40 hanging half off the frame adds
      // 4000 * 0.05 = 200, as much as covering 10 by 20 of another name; the same 10 by 20 in a
      // kept area adds 4000.
      const auto cost = [&](Vec2 offset) {
        const Rect box = Rect::Around(plate.at + offset, plate.size);
        float covered = 0;
        for (const Rect& other : fixed) {
          covered += area(box.Intersection(other));
        }
        for (const Rect& kept : _keptClear) {
          covered += KeptClearWeight * area(box.Intersection(kept));
        }
        for (size_t j = 0; j < plates.size(); ++j) {
          if (j != i) covered += area(box.Intersection(plates[j].Box()));
        }
        if (frame) covered += OffFrameWeight * (area(box) - area(box.Intersection(*frame)));
        return covered;
      };
      // The search starts from the present place and takes only a strictly lower cost, so a name
      // does not jump between equally good places.
      Vec2 best = plate.offset;
      float least = cost(best);
      for (const Vec2 offset : candidates(plate)) {
        if (least == 0) break;
        if (const float c = cost(offset); c < least) {
          least = c;
          best = offset;
        }
      }
      moved = moved || best != plate.offset;
      plate.offset = best;
    }
    // With no plate moved, another round would weigh the same boxes and change nothing.
    if (!moved) break;
  }
  for (const Plate& plate : plates) {
    plate.city->NamePlate->GetObject().SetLocalPosition({plate.offset.x, plate.offset.y, 0});
  }
}

// Replaces the areas of an earlier call instead of adding to them, so the caller passes the full
// list each time.
void CountryMap::KeepNamesClearOf(std::vector<Rect> areas) {
  _keptClear = std::move(areas);
  PlaceNamePlates();
}

// One step of the chain. A city and the line leaving it start together, and the end of the line's
// widening starts the next step. With the default speeds a line shorter than 800 * 0.2 = 160 is
// done before its city has grown.
void CountryMap::AnimateMapNodes() {
  const int chain = _chain;
  ++_animatingNode;
  const int cityCount = static_cast<int>(Cities.size());
  // The step at the last city starts no other, so this is reached when there are no cities at all.
  if (_animatingNode >= cityCount) {
    _chainRunning = false;
    return;
  }
  if (const Ref<MapMajorCity> city = Cities[_animatingNode]) {
    // The city that has grown is the one punched. The chain may have moved on to a city that is
    // still growing, which a punch would leave at its size of that moment.
    Tweens::Scale(city->GetObject(), 1, DotAnimInTime).OnComplete(this, [this, chain, city] {
      if (chain != _chain || !city) return;
      if (AudioManager::instance) AudioManager::instance->PlayTickSound();
      Tweens::PunchScale(city->GetObject(),
                         {.amount = Vec3(DotPunchScaleAmount), .vibrato = 10, .elasticity = 1},
                         DotPunchScaleTime);
    });
  }
  // The chain counts as finished once the last city starts to grow, so IsAnimating turns false
  // while that tween is still running.
  if (_animatingNode == cityCount - 1) {
    _chainRunning = false;
    if (_isForward) {
      if (Sprite* next = LineSprite(NextRegionDottedLine)) {
        next->SetWidth(0);
        next->SetEnabled(true);
        // Dividing by LineSpeed gives this line the pace of the others: by default 2272 / 800 =
        // 2.84.
        Tweens::Width(next, PageWidth, PageWidth / LineSpeed);
      }
    }
  }
  if (_animatingNode < cityCount - 1 && _animatingNode < static_cast<int>(DottedLines.size())) {
    Sprite* sprite = LineSprite(DottedLines[_animatingNode]);
    if (!sprite) {
      // A line without a sprite has no tween to wait for. The index rises with each call, so this
      // ends at the last city at the latest.
      AnimateMapNodes();
      return;
    }
    // Read before the width is set to 0, since the sprite itself holds the length that ShowMap
    // measured.
    const float width = sprite->Width();
    sprite->SetWidth(0);
    sprite->SetEnabled(true);
    Tweens::Width(sprite, width, width / LineSpeed).OnComplete(this, [this, chain] {
      if (chain == _chain) AnimateMapNodes();
    });
  } else if (_animatingNode < cityCount - 1) {
    // No line between these two cities: go straight on to the next.
    CallLater(DotAnimInTime, [this, chain] {
      if (chain == _chain) AnimateMapNodes();
    });
  }
}
