// The horse's bare body, which everything else is fitted to.
#pragma once

#include "bake/horse/DistanceField.h"
#include "bake/horse/Piece.h"

namespace bake::horse {

class Body {
 public:
  Body(const JsonView& description, const Skeleton& skeleton, int triangles);

  const Skeleton& Bones() const { return _skeleton; }
  const DistanceField& Field() const { return _field; }
  // Both halves.
  const Piece& Mesh() const { return _mesh; }

  // What moves the skin nearest to a point.
  Weights WeightsNear(Vec3 point) const;
  // Where a point lies in a coat, which is a picture of the horse from the side.
  Vec2 CoatUv(Vec3 point) const;

 private:
  void Unroll(Piece& half, Vec2 amounts) const;
  void Paint(Piece& half, const JsonView& marks) const;

  const Skeleton& _skeleton;
  DistanceField _field;
  Vec2 _coatZ;
  Vec2 _coatY;
  Piece _mesh;
};

}  // namespace bake::horse
