// What the last picture took to draw.
#pragma once

namespace engine {

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;

  static RenderStats& Current() {
    static RenderStats stats;
    return stats;
  }
  static void CountDraw(int triangleCount) {
    ++Current().drawCalls;
    Current().triangles += triangleCount;
  }
};

}  // namespace engine
