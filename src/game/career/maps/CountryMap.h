// The country of the viewed region: its outline, its five cities of the major races and the dotted
// lines between them, drawn in one after another, with a line leading off to the previous and the
// next region's pages.
#pragma once

#include <string_view>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/career/maps/MapMajorCity.h"

class CountryMap : public Component {
 public:
  static void Describe(Schema<CountryMap>& schema);

  static constexpr float PageWidth = 2272;
  static constexpr float NodeAnimDelay = 1;
  // The country picture is shown at this many times its own size.
  static constexpr float MapScale = 2;

  // The outline of a region's country; the USA for any number that is not one of the others.
  static std::string_view SpriteNameForRegion(int region);

  // Shows the map of a region; a chain still drawing the previous page stops.
  void SetNextMap(int curViewRegion, bool isForward);
  // The steps of SetNextMap again, for the region it shows.
  void AnimateOff();
  Vec3 GetCurrentMajorPosition() const { return _currentMapRegionPosition; }

  // The city of the current major race, counted from 1: 0 on a locked page, -1 once all are won.
  int CurrentMajorIndex() const { return _currentMajor; }
  int CurRegion() const { return _curRegion; }
  bool IsForward() const { return _isForward; }
  bool IsAnimating() const { return _chainRunning; }
  // Places the cities' names again, clear of these too where they can be: what lies over the map,
  // in the map's space. The next map forgets them.
  void KeepNamesClearOf(std::vector<Rect> areas);

  Ref<Sprite> Map;
  std::vector<Ref<MapMajorCity>> Cities;
  std::vector<Ref<Object>> DottedLines;
  std::vector<Ref<Object>> Nodes;
  Ref<Object> PreviousRegionDottedLine;
  Ref<Object> NextRegionDottedLine;
  float LineSpeed = 800;
  float DotAnimInTime = 0.2f;
  float DotPunchScaleTime = 0.25f;
  float DotPunchScaleAmount = 0.5f;
  // Kept for the layouts; nothing reads them.
  int DotPunchSclaleVibrato = 10;
  float DotPunchSclaleElasticity = 1;
  float ChangeCountryTransitionSpeed = 0.5f;
  Ref<Object> MajorButon;

 private:
  void ShowMap();
  void AnimateMapNodes();
  void StopChain();
  // The node "Node_<city>" of a region's group (index = region - 1), or null.
  Object* FindNode(int groupIndex, int city) const;
  int GroupCount() const { return static_cast<int>(Nodes.size()); }
  // The line sprite in the children of a line object.
  static Sprite* LineSprite(const Ref<Object>& line);
  // Places `line` at `from` and turns it towards `to` (points in the map's space); a missing point
  // leaves the place, or aims at the map's origin.
  void PointLine(const Ref<Object>& line, const Object* from, const Object* to, Vec3 shift);
  Vec3 InMapSpace(const Object& node) const;
  // Puts each city's name where it covers no other city, no other name and not the pin.
  void PlaceNamePlates();

  int _animatingNode = -1;
  int _curRegion = 1;
  bool _isForward = true;
  Vec3 _pageVector{PageWidth, 0, 0};
  Vec3 _currentMapRegionPosition{0};
  int _currentMajor = 0;
  bool _chainRunning = false;
  // Every step of a chain carries its number; a newer page makes the older steps do nothing.
  int _chain = 0;
  std::vector<Rect> _keptClear;
};
