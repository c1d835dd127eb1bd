// What the last picture took to draw.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  // Calls by what made them, while `isNaming` is on: a 3D call by its renderer's object and its
  // pass, as "Tack" or "Shadow (shadow)", and everything else as "2D".
  std::map<std::string, int, std::less<>> callsByName;

  static inline bool isNaming = false;

  static RenderStats& Current() {
    static RenderStats stats;
    return stats;
  }
  // What the calls that follow are counted under; empty is "2D".
  static void Naming(std::string_view name) {
    if (isNaming) CurrentName() = name;
  }
  static void CountDraw(int triangleCount) {
    ++Current().drawCalls;
    Current().triangles += triangleCount;
    if (!isNaming) return;
    const std::string& name = CurrentName();
    ++Current().callsByName[name.empty() ? std::string("2D") : name];
  }

 private:
  static std::string& CurrentName() {
    static std::string name;
    return name;
  }
};

}  // namespace engine
