/*
 * Reads paths from their descriptions and reshapes or measures them. ReadPath joins points and
 * arcs through Extend, so neighbouring points are never the same and there are at least two.
 * Smoothed and Tangent look past the ends through PointAt, which treats a path whose ends meet as
 * a loop.
 */
#include "bake/scenery/Paths.h"

#include <fmt/format.h>

namespace bake::scenery {
namespace {

using engine::JsonView;

constexpr float SamePoint = 1e-4f;
constexpr int DefaultArcSteps = 16;

void Extend(Path& path, Vec3 point) {
  // Compares with the last point only, so a closed path keeps its repeated end.
  if (path.empty() || glm::distance(path.back(), point) > SamePoint) path.push_back(point);
}

void AddArc(Path& path, const JsonView& arc) {
  arc.AllowOnly({"arc", "centre", "from", "to", "steps"});
  const int steps = ReadCount(arc, "steps", DefaultArcSteps);
  for (int step = 0; step <= steps; ++step) {
    // With 4 steps and the default angles, yaw is 0, 90, 180, 270 and 360: five points, the last
    // on the first, which closes the path.
    const float yaw = engine::Lerp(arc.Get("from", 0.f), arc.Get("to", 360.f), 1.f * step / steps);
    const Vec3 outwards = engine::FromEuler({0, yaw, 0}) * engine::Axis::Forward;
    Extend(path, arc.Get("centre", Vec3(0)) + outwards * arc.Get<float>("arc"));
  }
}

// The point before the first and the one after the last are the ends themselves, unless they meet.
Vec3 PointAt(const Path& path, int index) {
  const int last = static_cast<int>(path.size()) - 1;
  const bool isClosed = glm::distance(path.front(), path.back()) < 10 * SamePoint;
  // In a closed path of 5 points, last is 4, so -1 gives point 3 and 5 gives point 1, passing over
  // the repeated end. A single point would make last 0 and the remainder invalid.
  return path[isClosed ? (index + last) % last : std::clamp(index, 0, last)];
}

}  // namespace

const JsonView& LookUp(const Definitions& definitions, const JsonView& name) {
  const auto found = definitions.find(name.As<std::string>());
  // Fail must not return, as the end of the map is read next.
  if (found == definitions.end()) name.Fail("nothing is called " + name.As<std::string>());
  return found->second;
}

int ReadCount(const JsonView& owner, std::string_view key, int fallback, int least) {
  const int count = owner.Get(key, fallback);
  if (count < least) owner.Fail(fmt::format("\"{}\" must be at least {}", key, least));
  return count;
}

Path ReadPath(const JsonView& description, const Definitions& named) {
  Path path;
  const JsonView& pieces = description.IsString() ? LookUp(named, description) : description;
  for (const JsonView& piece : pieces.Elements()) {
    if (piece.IsObject()) {
      AddArc(path, piece);
    } else {
      Extend(path, piece.Size() == 2 ? Vec3(piece.As<Vec2>(), 0) : piece.As<Vec3>());
    }
  }
  if (path.size() < 2) description.Fail("a path needs two points");
  return path;
}

Path Smoothed(const Path& path, int steps) {
  Path curve;
  for (int i = 0; i + 1 < static_cast<int>(path.size()); ++i) {
    const Vec3 a = PointAt(path, i - 1), b = path[i], c = path[i + 1], d = PointAt(path, i + 2);
    for (int step = 0; step < steps; ++step) {
      const float t = 1.f * step / steps;
      const Vec3 cubic = 3.f * (b - c) + d - a;
      const Vec3 square = 2.f * a - 5.f * b + 4.f * c - d;
      // A Catmull-Rom curve: t = 0 gives b, and t = 1 would give c, which is left to the next
      // piece or to the push after the loop.
      curve.push_back(b + 0.5f * t * (c - a + t * (square + t * cubic)));
    }
  }
  curve.push_back(path.back());
  return curve;
}

Path Divided(const Path& path, float longest) {
  Path divided{path.front()};
  for (size_t i = 1; i < path.size(); ++i) {
    // A length of 2.5 with a longest of 1 makes 3 pieces. At least one is made even for coinciding
    // points, so no point is lost.
    const float pieces = std::max(std::ceil(glm::distance(path[i - 1], path[i]) / longest), 1.f);
    for (float piece = 1; piece <= pieces; ++piece) {
      divided.push_back(glm::mix(path[i - 1], path[i], piece / pieces));
    }
  }
  return divided;
}

Vec3 Tangent(const Path& path, size_t index) {
  Vec3 sum(0);
  for (int side : {-1, 1}) {
    const Vec3 step = PointAt(path, static_cast<int>(index) + side) - path[index];
    // Both steps are turned to point forwards and count equally, whatever their lengths. At an
    // open end the missing neighbour is the point itself and is skipped.
    if (glm::length(step) > SamePoint) sum += glm::normalize(step) * static_cast<float>(side);
  }
  // The sum vanishes where the path doubles straight back.
  return glm::length(sum) > SamePoint ? glm::normalize(sum) : engine::Axis::Forward;
}

std::vector<float> Distances(const Path& path) {
  std::vector<float> distances{0};
  for (size_t i = 1; i < path.size(); ++i) {
    distances.push_back(distances.back() + glm::distance(path[i - 1], path[i]));
  }
  return distances;
}

}  // namespace bake::scenery
