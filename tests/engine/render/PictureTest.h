// A world seen by a camera at the origin that looks along z at black. At z = 1 its picture runs
// from -1 to 1 both ways.
#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Screen.h"
#include "tests/support/WorldTest.h"

namespace engine {

class PictureTest : public WorldTest {
 protected:
  static constexpr int Side = 200;

  PictureTest() {
    Screen::SetSize(Int2(Side));
    Make(R"({"Camera": {"fieldOfView": 90}})");
  }

  // The rectangle at z = 1 around the pixels that are at least half as bright as `color` in each
  // channel. Empty when there are none.
  Rect Coverage(Color color = Colors::White) {
    const Image picture = painter.Capture();
    Rect covered{Vec2(1), Vec2(-1)};
    for (int y = 0; y < Side; ++y) {
      for (int x = 0; x < Side; ++x) {
        const Vec4 seen = Color::FromPixel(picture.At(x, y)).ToVec4();
        if (glm::any(glm::lessThan(seen, color.ToVec4() / 2.f))) continue;
        const Vec2 point = Vec2(x + 0.5f, Side - y - 0.5f) * 2.f / float{Side} - 1.f;
        covered = covered.Union({point, point});
      }
    }
    return covered;
  }

  Painter painter;
};

}  // namespace engine
