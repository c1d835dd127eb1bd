/*
 * Describes each layout as a list of matrices and multiplies the lists, so that each layout
 * repeats whatever was laid out before it. Spots are innermost, followed by the repeats in their
 * given order, the path and the mirror. Jitter and the item's own turn and scale go on the right,
 * closest to the item itself.
 */
#include "bake/scenery/Copies.h"

namespace bake::scenery {
namespace {

using engine::ComposeMatrix;
using engine::FromEuler;
using engine::JsonView;
using engine::RandomStream;
using Matrices = std::vector<Mat4>;

Mat4 Shift(Vec3 by) { return ComposeMatrix(by, engine::NoRotation, Vec3(1)); }

// A single number is a turn about the vertical.
Vec3 ReadTurn(const JsonView& owner) {
  if (!owner.Has("turn")) return Vec3(0);
  return owner["turn"].IsNumber() ? Vec3(0, owner.Get<float>("turn"), 0) : owner.Get<Vec3>("turn");
}

Vec3 ReadScale(const JsonView& item) {
  if (!item.Has("scale")) return Vec3(1);
  const JsonView value = item["scale"];
  const Vec3 scale = value.IsNumber() ? Vec3(value.As<float>()) : value.As<Vec3>();
  // The product is zero if one axis is, which would flatten the item. Negative scales pass.
  if (scale.x * scale.y * scale.z == 0) value.Fail("a scale cannot be zero");
  return scale;
}

Matrices Spots(const JsonView& item) {
  if (!item.Has("at")) return {Mat4(1)};
  // The first element tells a single point from a list of points.
  if (!item["at"].At(0).IsArray()) return {Shift(item.Get<Vec3>("at"))};
  Matrices spots;
  for (Vec3 spot : item["at"].AsList<Vec3>()) spots.push_back(Shift(spot));
  return spots;
}

Matrices Row(const JsonView& repeat) {
  repeat.AllowOnly({"count", "step", "turn"});
  Matrices row;
  for (float i = 0; i < ReadCount(repeat, "count", 0); ++i) {
    // Copy 0 stays in place. The turn acts about the origin before the step is added, so quarter
    // turns with a count of 4 make a ring out of a spot at (5, 0, 0).
    row.push_back(
        ComposeMatrix(repeat.Get("step", Vec3(0)) * i, FromEuler(ReadTurn(repeat) * i), Vec3(1)));
  }
  return row;
}

Matrices Along(const JsonView& along, const Definitions& paths) {
  along.AllowOnly({"path", "count", "smooth"});
  const Path path = Smoothed(ReadPath(along["path"], paths), ReadCount(along, "smooth", 1));
  const std::vector<float> distances = Distances(path);
  const int count = ReadCount(along, "count", 0);
  Matrices row;
  // Kept from copy to copy, since the distances only grow. It starts at 1 because a segment needs
  // a point before it.
  size_t end = 1;
  for (int i = 0; i < count; ++i) {
    // Copies stand in the middle of equal shares: 5 along a length of 10 are at 1, 3, 5, 7 and 9.
    const float distance = distances.back() * (i + 0.5f) / count;
    while (distances[end] < distance) ++end;
    const float t = engine::InverseLerp(distances[end - 1], distances[end], distance);
    row.push_back(ComposeMatrix(engine::Lerp(path[end - 1], path[end], t),
                                engine::LookRotation(path[end] - path[end - 1]), Vec3(1)));
  }
  return row;
}

Mat4 Mirror(const JsonView& axis) {
  const auto name = axis.As<std::string>();
  if (name != "x" && name != "z") axis.Fail("expected \"x\" or \"z\"");
  Mat4 mirror(1);
  // The letter gives the column, 0 for x and 2 for z.
  mirror[name[0] - 'x'] *= -1;
  return mirror;
}

Mat4 Jitter(const JsonView& jitter, RandomStream& random) {
  jitter.AllowOnly({"at", "turn", "scale"});
  const Vec3 at = random.Within(jitter.Get("at", Vec3(0)));
  const Vec3 turn = random.Within(ReadTurn(jitter));
  // A jitter of 0.2 scales evenly by 0.8 to 1.2. Drawing in separate statements fixes the order in
  // which the stream is used.
  const float scale = 1 + jitter.Get("scale", 0.f) * random.Range(-1.f, 1.f);
  return ComposeMatrix(at, FromEuler(turn), Vec3(scale));
}

void Multiply(Matrices& copies, const Matrices& by) {
  Matrices all;
  for (const Mat4& outer : by) {
    // The counts multiply, 3 by 4 giving 12, and an empty list on either side leaves no copies.
    for (const Mat4& inner : copies) all.push_back(outer * inner);
  }
  copies = std::move(all);
}

}  // namespace

Matrices PlaceCopies(const JsonView& item, const Definitions& paths, RandomStream& random) {
  Matrices copies = Spots(item);
  if (item.Has("repeat")) {
    const JsonView repeat = item["repeat"];
    for (const JsonView& row : repeat.IsArray() ? repeat.Elements() : std::vector{repeat}) {
      Multiply(copies, Row(row));
    }
  }
  if (item.Has("along")) Multiply(copies, Along(item["along"], paths));
  // The identity keeps the originals beside their mirror images.
  if (item.Has("mirror")) Multiply(copies, {Mat4(1), Mirror(item["mirror"])});

  const Mat4 own = ComposeMatrix(Vec3(0), FromEuler(ReadTurn(item)), ReadScale(item));
  for (Mat4& copy : copies) {
    // Drawn afresh for each copy, so a change in the number of copies also changes what later
    // users of the stream get.
    if (item.Has("jitter")) copy *= Jitter(item["jitter"], random);
    copy *= own;
  }
  return copies;
}

}  // namespace bake::scenery
