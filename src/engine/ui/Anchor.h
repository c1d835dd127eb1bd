// Pins its object to a place on the nearest widget above it, or on the screen when there is none,
// and can stretch the object's widget across that frame. It acts when it is enabled and when the
// frame's size changes, so tweens may move the object in between. Where the language reads right to
// left it may take its place from the other side, and turn its object over as well, so that an
// arrow that leads on points along the reading.
#pragma once

#include <optional>

#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class Stretch { None, Horizontal, Vertical, Both };
ENUM_NAMES(Stretch, None, Horizontal, Vertical, Both)
enum class ReadingMirror { None, Place, PlaceAndFace };
ENUM_NAMES(ReadingMirror, None, Place, PlaceAndFace)

class Anchor : public Layout {
 public:
  static void Describe(Schema<Anchor>& schema);

  // Stops following the frame.
  void Release() { SetEnabled(false); }
  // Puts the object back in its place now, and follows the frame again.
  void Restore();

 private:
  void OnEnable() override { Arrange(); }
  void Arrange() override;
  Rect Frame() const;

  Pivot _to = Pivot::Centre;
  Vec2 _offset{0};
  Stretch _stretch = Stretch::None;
  Vec4 _margin{0};  // Left, top, right, bottom.
  bool _toScreen = false;
  ReadingMirror _mirrors = ReadingMirror::None;
  std::optional<Rect> _lastFrame;
  bool _wasMirrored = false;
};

}  // namespace engine
