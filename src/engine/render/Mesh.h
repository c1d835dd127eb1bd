// Triangles that can be drawn. They go to the GPU when they are first needed. Seen from its front,
// a triangle's corners run clockwise.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Bounds.h"
#include "engine/render/GlObject.h"

namespace engine {

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  Pixel color{255};  // sRGB.
};

struct Geometry {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;

  // Its picture's left and top edges lie towards -right and +up.
  void AddQuad(Vec3 centre, Vec3 right, Vec3 up, Color color, Rect uv = {Vec2(0), Vec2(1)});
};

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(Geometry geometry) { SetGeometry(std::move(geometry)); }

  const Geometry& GetGeometry() const { return _geometry; }
  void SetGeometry(Geometry geometry);
  const Bounds& GetBounds() const { return _bounds; }

  // With the shader and the state that are in use: once, or once for each of the matrices.
  void Draw(std::span<const Mat4> instances = {});

 private:
  void Upload();
  void UploadInstances(std::span<const Mat4> instances);

  Geometry _geometry;
  Bounds _bounds;
  GlObject _layout{GlObject::Kind::VertexArray};
  GlObject _vertexBuffer{GlObject::Kind::Buffer};
  GlObject _indexBuffer{GlObject::Kind::Buffer};
  GlObject _instanceBuffer{GlObject::Kind::Buffer};
  bool _isUploaded = false;
};

}  // namespace engine
