/*
 * Lays hair and cloth over the body by moving points onto its distance field, so both follow the
 * shape that the body has. The mane fixes its strands first and then lays the same strands twice,
 * at rest and blown; the second sheet only supplies the wind offsets of the first. Loose locks are
 * swept as tubes along paths found in the same way. A cloth is landed on one side of the body, ray
 * by ray, and then mirrored for the other.
 */
#include "bake/horse/Drapes.h"

#include "bake/horse/Curves.h"
#include "bake/horse/Tube.h"
#include "engine/base/Random.h"

namespace bake::horse {
namespace {

using namespace engine;

// Scales a count by the detail and cuts off the fraction: 40 at a detail of 0.3 gives 12. Two is
// the least, because Stitch needs two rows and two columns to make a face.
int CountOf(const JsonView& description, std::string_view key, float detail) {
  return std::max(2, static_cast<int>(description.Get<float>(key) * detail));
}

// Both random strands and random locks draw from one seeded stream, so a change in the order or
// number of draws changes all the hair that comes after it.
class Mane {
 public:
  Mane(const JsonView& description, const Body& body, float detail)
      : _description(description),
        _body(body),
        _detail(detail),
        _crest(description["crest"].AsList<Vec3>()),
        _lengths(description["length"].AsList<float>()),
        _rows(CountOf(description, "rows", std::sqrt(detail))),
        _random(description.Get<int>("seed")) {}

  Piece Drape() {
    // Strands grow in number with the detail but rows only with its square root, so a coarse mane
    // keeps enough rows to bend.
    const int columns = CountOf(_description, "strands", _detail);
    std::vector<Strand> strands;
    for (int column = 0; column < columns; ++column)
      strands.push_back(MakeStrand(Fraction(column, columns), column));
    Piece mane = Sheet(strands, _description["rest"]);
    // SetWind pairs vertices by index, which works because both sheets come from the same strands
    // and the same number of rows. Locks must wait until after this, as they bring wind offsets of
    // their own.
    mane.SetWind(Sheet(strands, _description["blown"]));
    if (_description.Has("locks")) AddLocks(mane, _description["locks"]);
    return mane;
  }

 private:
  struct Strand {
    float along;
    float length;
    float thickness;
    float tone;
  };

  // Neighbours differ a little, and gather into tresses.
  Strand MakeStrand(float along, int index) {
    constexpr float Tresses = 9;
    // Runs from 0 between tresses to 1 in the middle of one. The inner sine shifts the waves, so
    // that the tresses are not equally wide. A strand is then 0.81 to 1.03 times the length given
    // for its place.
    const float tress = std::abs(std::sin(Pi * Tresses * (along + 0.04f * std::sin(17 * along))));
    const float length =
        Along(_lengths, along) * (0.84f + 0.16f * tress + _random.Range(-0.03f, 0.03f));
    return {along, length, 0.7f + 0.45f * tress + (index % 2 ? 0.12f : 0),
            0.8f + 0.25f * tress + _random.Range(-0.06f, 0.06f)};
  }

  // Steps over the neck's surface from the crest, as the hair falls or is blown.
  std::vector<Vec3> Fall(const Strand& strand, const JsonView& pose) const {
    const DistanceField& field = _body.Field();
    const auto directions = pose["towards"].AsList<Vec3>();
    const auto lifts = pose["lift"].AsList<float>();
    // The root's lift is not scaled by the strand's thickness, so all strands leave the crest at
    // one height.
    std::vector<Vec3> points{field.Project(Along(_crest, strand.along), lifts.front())};
    for (int row = 1; row < _rows; ++row) {
      const float t = Fraction(row, _rows);
      const Vec3 normal = field.Normal(points.back(), 0.02f);
      Vec3 step = Along(directions, t);
      // The part of the direction that points into or out of the surface is removed before Unit,
      // so a step's length depends on the row alone. The factors telescope: with t at 0, 0.25,
      // 0.5, 0.75 and 1 they are about 0.16, 0.22, 0.28 and 0.34, which add up to 1, the strand's
      // whole length.
      step = Unit(step - normal * glm::dot(step, normal)) * strand.length *
             (t * (1 + t) - Previous(row)) / 2.f;
      points.push_back(field.Project(points.back() + step, Along(lifts, t) * strand.thickness, 4));
    }
    return points;
  }

  // Rows lie closer together at the crest, where the hair bends most.
  float Previous(int row) const {
    return Fraction(row - 1, _rows) * (1 + Fraction(row - 1, _rows));
  }

  // Stands strand by strand, so for Stitch a strand is a row and the mane's rows are its columns.
  Piece Sheet(const std::vector<Strand>& strands, const JsonView& pose) const {
    constexpr float TextureRepeats = 4;
    const BoneChain ripple(_body.Bones(), _description["ripple"]);
    Piece sheet;
    for (const Strand& strand : strands) {
      const auto points = Fall(strand, pose);
      for (int row = 0; row < _rows; ++row) {
        const float t = Fraction(row, _rows);
        // The root moves with the body and the tip more with the ripple bones. With a looseness of
        // 0.8 the ripple has 0.2 of the weight halfway down and 0.8 at the tip.
        const float loose = _description.Get<float>("looseness") * t * t;
        const Weights weights =
            _body.WeightsNear(points[row]) * (1 - loose) + ripple.At(strand.along) * loose;
        sheet.vertices.push_back({.position = points[row],
                                  .uv = {strand.along * TextureRepeats, t},
                                  .paint = {0, 0, 0, strand.tone},
                                  .weights = weights});
      }
    }
    sheet.Stitch(std::ssize(strands), _rows);
    sheet.NormalsFromFaces();
    // A face normal may point to either side of the sheet, so it is turned to the body's side
    // before the two are added. This needs NormalsFromFaces before it, and FaceOutwards after it,
    // which winds the triangles by the finished normals.
    for (Vertex& vertex : sheet.vertices) {
      const Vec3 outwards = _body.Field().Normal(vertex.position, 0.03f);
      vertex.normal =
          Unit(outwards + vertex.normal * (glm::dot(vertex.normal, outwards) < 0 ? -1.f : 1.f));
    }
    sheet.FaceOutwards();
    return sheet;
  }

  void AddLocks(Piece& mane, const JsonView& locks) {
    constexpr float Spread = 0.035f;
    const int count = CountOf(locks, "count", std::sqrt(_detail));
    const auto flight = locks["flight"].AsList<Vec3>();
    for (int i = 0; i < count; ++i) {
      // Ending at 0.98 leaves room to look 0.01 further along the crest for the lock's side.
      const float along = glm::mix(0.08f, 0.98f, Fraction(i, count));
      // The tone is left at zero, as Fall does not read it.
      const Strand strand{along, Along(_lengths, along) * _random.Range(0.75f, 0.95f), 1.15f};
      Tube lock(locks["tube"], _body.Bones(), _detail);
      lock.bones = BoneChain(_body.Bones(), locks["bones"].At(i % locks["bones"].Size()));
      lock.points = Fall(strand, _description["rest"]);
      lock.side = Unit(Along(_crest, along + 0.01f) - Along(_crest, along));
      const Vec3 stray{_random.Range(-Spread, Spread), _random.Range(-Spread, Spread), 0};
      for (int row = 0; row < std::ssize(flight); ++row) {
        const float t = Fraction(row, std::ssize(flight));
        // The flight is given against the crest, so that it rises from the neck all along.
        const Vec3 offset = LookRotation(lock.side) * flight[row] * strand.length + stray * t;
        // Every offset starts from the lock's root at rest, and the stray grows with t, so the
        // wind spreads the tips more than the roots.
        lock.windPoints.push_back(lock.points.front() + offset);
      }
      mane.Append(lock.Sweep(_body));
    }
  }

  // The description and the body are held by reference and must outlive the mane.
  const JsonView& _description;
  const Body& _body;
  float _detail;
  std::vector<Vec3> _crest;
  std::vector<float> _lengths;
  int _rows;
  RandomStream _random;
};

// Comes in from outside towards `centre` until it is `lift` above the body.
Vec3 Land(const DistanceField& field, Vec3 centre, Vec3 direction, float lift) {
  // The search starts 0.7 from the centre, so the body has to lie within that. Each turn goes half
  // of the remaining gap: a gap of 0.2 brings the radius from 0.7 to 0.6. It also ends when the
  // radius is used up, so a ray that meets nothing still stops.
  constexpr float Outside = 0.7f;
  constexpr float Precision = 0.0005f;
  float radius = Outside;
  for (float gap;
       radius > 0 && (gap = field.Distance(centre + direction * radius) - lift) > Precision;) {
    radius -= gap / 2;
  }
  return centre + direction * radius;
}

}  // namespace

Piece DrapeMane(const JsonView& description, const Body& body, float detail) {
  return Mane(description, body, detail).Drape();
}

Piece DrapeCloth(const JsonView& description, const Body& body, float detail) {
  constexpr float HalfGirth = 0.27f;
  constexpr float CornerRounding = 0.05f;
  const Vec2 z = description.Get<Vec2>("z");
  const float centreY = description.Get<float>("centreY");
  const float hemY = description.Get<float>("hem");
  const int columns = CountOf(description, "columns", detail);
  const int rows = CountOf(description, "rows", detail);

  Piece right;
  for (int column = 0; column < columns; ++column) {
    const float along = Fraction(column, columns);
    // Nearly 0 along most of the cloth and 1 at both ends: at 0.9 of the way it is only about
    // 0.07. It shortens the hem's angle by up to 5%, which rounds the corners.
    const float atEnd = std::pow(std::abs(2 * along - 1), 12.f);
    // Measured from straight up, so a hem below the centre gives more than a right angle: 0.27
    // below it gives 135 degrees.
    const float hemAngle = std::atan2(HalfGirth, hemY - centreY) * (1 - CornerRounding * atEnd);
    const Vec3 centre{0, centreY, glm::mix(z.x, z.y, along)};
    for (int row = 0; row < rows; ++row) {
      // The power draws the rows together near the spine. The first row looks straight up and
      // keeps x at 0, where the mirrored half meets it.
      const float down = std::pow(Fraction(row, rows), 1.3f);
      const Vec3 direction{std::sin(down * hemAngle), std::cos(down * hemAngle), 0};
      Vec3 point = Land(body.Field(), centre, direction, description.Get<float>("lift"));
      // A cloth that no girth holds falls straight from where the body is widest.
      if (description.Get("hangs", false) && row > 0 && point.y < centreY + HalfGirth / 2) {
        // The vertex before is the one above in the same column, since the first row never gets
        // here. Taking the larger x keeps the cloth from going back in under the belly.
        point.x = std::max(point.x, right.vertices.back().position.x);
        // The height at which the ray would cross a wall at half the girth. At 135 degrees that is
        // 0.27 below the centre. The first row is left out also because its tangent is 0.
        point.y = centreY + HalfGirth / std::tan(down * hemAngle);
      }
      right.vertices.push_back({.position = point,
                                .normal = body.Field().Normal(point, 0.05f),
                                .uv = {along / 2, down},
                                .weights = body.WeightsNear(point)});
    }
  }
  right.Stitch(columns, rows);
  right.FaceOutwards();

  Piece left = right.Mirrored(body.Bones());
  // The right side runs from 0 to 0.5 and the left from 1 to 0.5, so a point at 0.4 of the length
  // has 0.2 on the right and 0.8 on the left.
  for (Vertex& vertex : left.vertices) vertex.uv.x = 1 - vertex.uv.x;
  right.Append(left);
  return right;
}

}  // namespace bake::horse
