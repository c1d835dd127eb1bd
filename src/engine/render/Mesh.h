// Triangles that can be drawn. They go to the GPU when they are first needed. Seen from its front,
// a triangle's corners run clockwise.
#pragma once

#include <cstdint>
#include <memory>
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

// As many as Shaders/Skin.glsl has room for.
inline constexpr int MaxJoints = 48;

// What a vertex of a skinned mesh has besides.
struct SkinVertex {
  glm::u8vec4 joints{0};
  Vec4 weights{1, 0, 0, 0};
  // A linear colour that is added to the texture's, and in w how much of the texture shows.
  Vec4 paint{0, 0, 0, 1};
  Vec2 finish{1};  // Openness to the sky, and gloss.
};

// How far each vertex and its normal move at a weight of 1.
struct MorphTarget {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
};

struct Geometry {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<SkinVertex> skin;
  std::vector<MorphTarget> morphs;

  // Its picture's left and top edges lie towards -right and +up.
  void AddQuad(Vec3 centre, Vec3 right, Vec3 up, Color color, Rect uv = {Vec2(0), Vec2(1)});
};

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(Geometry geometry) { SetGeometry(std::move(geometry)); }

  // Empty once the GPU has them, for a mesh that lets them go.
  const Geometry& GetGeometry() const { return _geometry; }
  void SetGeometry(Geometry geometry);
  // For a mesh read from a file that nothing changes or reads again: its vertices and indices are
  // let go once the GPU has them, since only its bounds are asked for afterwards. One with morph
  // targets keeps them, for Morphed().
  void LetGoOnceUploaded() { _letsGo = _geometry.morphs.empty(); }
  // For meshes without a skin or morphs.
  void Append(const Geometry& more);
  const Bounds& GetBounds() const { return _bounds; }
  void SetBounds(const Bounds& bounds) { _bounds = bounds; }
  // A copy that has turned into its first four morph targets by these amounts.
  std::shared_ptr<Mesh> Morphed(Vec4 weights) const;

  // With the shader and the state that are in use: once, or once for each of the matrices.
  void Draw(std::span<const Mat4> instances = {});

  // The bytes of vertices and indices that meshes hold in memory, and that the GPU has been given,
  // over all meshes alive.
  static int64_t BytesHeld();
  static int64_t BytesUploaded();

  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;
  ~Mesh();

 private:
  void Upload();
  void UploadInstances(std::span<const Mat4> instances);

  void SetHeld(int64_t bytes);

  Geometry _geometry;
  int _indexCount = 0;
  bool _letsGo = false;
  bool _hasLetGo = false;
  Bounds _bounds;
  int64_t _bytesHeld = 0;
  int64_t _bytesUploaded = 0;
  GlObject _layout{GlObject::Kind::VertexArray};
  GlObject _vertexBuffer{GlObject::Kind::Buffer};
  GlObject _skinBuffer{GlObject::Kind::Buffer};
  GlObject _indexBuffer{GlObject::Kind::Buffer};
  GlObject _instanceBuffer{GlObject::Kind::Buffer};
  bool _isUploaded = false;
};

}  // namespace engine
