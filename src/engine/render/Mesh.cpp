/*
 * Holds triangles in memory and copies them to the GPU at the first Draw after a change.
 * SetGeometry and Append alter the copy in memory and clear _isUploaded; Draw then calls Upload,
 * which fills the buffers and records their layout in the vertex array that Draw has bound. A mesh
 * that lets go drops its copy at that point, and needs a new SetGeometry before it can be uploaded
 * again. Two totals over the living meshes are kept by adding the change in one mesh's share.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>
#include <utility>

#include "engine/render/RenderStats.h"
#include "engine/render/VertexAttribute.h"

namespace engine {
namespace {

int64_t bytesHeld = 0;
int64_t bytesUploaded = 0;

int64_t BytesOf(const Geometry& geometry) {
  int64_t bytes = std::ssize(geometry.vertices) * sizeof(MeshVertex) +
                  std::ssize(geometry.indices) * sizeof(uint32_t) +
                  std::ssize(geometry.skin) * sizeof(SkinVertex);
  for (const MorphTarget& morph : geometry.morphs)
    bytes += std::ssize(morph.positions) * sizeof(Vec3) + std::ssize(morph.normals) * sizeof(Vec3);
  return bytes;
}

}  // namespace

Mesh::~Mesh() {
  bytesHeld -= _bytesHeld;
  bytesUploaded -= _bytesUploaded;
}

int64_t Mesh::BytesHeld() { return bytesHeld; }
int64_t Mesh::BytesUploaded() { return bytesUploaded; }

void Mesh::SetHeld(int64_t bytes) {
  // Only the difference is added: a mesh that goes from 100 bytes to 40 lowers the total by 60.
  bytesHeld += bytes - _bytesHeld;
  _bytesHeld = bytes;
}

void Geometry::AddQuad(Vec3 centre, Vec3 right, Vec3 up, Color color, Rect uv) {
  const auto first = static_cast<uint32_t>(vertices.size());
  const Pixel pixel = color.ToPixel();
  // `right` and `up` reach from the centre to the edges, so the quad is twice as wide and high as
  // they are long.
  vertices.push_back({centre - right + up, Axis::Up, uv.min, pixel});
  vertices.push_back({centre + right + up, Axis::Up, {uv.max.x, uv.min.y}, pixel});
  vertices.push_back({centre + right - up, Axis::Up, uv.max, pixel});
  vertices.push_back({centre - right - up, Axis::Up, {uv.min.x, uv.max.y}, pixel});
  // Two triangles share the diagonal from corner 0 to corner 2. With 4 vertices there already, the
  // indices are 4, 5, 6 and 4, 6, 7.
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

void Mesh::SetGeometry(Geometry geometry) {
  _geometry = std::move(geometry);
  _hasLetGo = false;
  SetHeld(BytesOf(_geometry));
  _bounds = {};
  for (const MeshVertex& vertex : _geometry.vertices) _bounds.Include(vertex.position);
  _isUploaded = false;
}

void Mesh::Append(const Geometry& more) {
  // Taken before any vertex is added, since the new indices count from zero: with 4 vertices here,
  // index 2 becomes 6.
  const auto first = static_cast<uint32_t>(_geometry.vertices.size());
  for (const uint32_t index : more.indices) _geometry.indices.push_back(first + index);
  for (const MeshVertex& vertex : more.vertices) {
    _geometry.vertices.push_back(vertex);
    _bounds.Include(vertex.position);
  }
  SetHeld(BytesOf(_geometry));
  _isUploaded = false;
}

std::shared_ptr<Mesh> Mesh::Morphed(Vec4 weights) const {
  // The morph targets are left out of the copy, or LetGoOnceUploaded would make it keep its
  // vertices.
  Geometry geometry{_geometry.vertices, _geometry.indices, _geometry.skin};
  // There is one weight for each component of a Vec4, so further targets are ignored. A target
  // without normals leaves them as they are.
  for (int target = 0; target < std::min<int>(Vec4::length(), std::ssize(_geometry.morphs));
       ++target) {
    const auto& [positions, normals] = _geometry.morphs[target];
    for (size_t i = 0; i < positions.size(); ++i)
      geometry.vertices[i].position += positions[i] * weights[target];
    for (size_t i = 0; i < normals.size(); ++i)
      geometry.vertices[i].normal += normals[i] * weights[target];
  }
  auto morphed = std::make_shared<Mesh>(std::move(geometry));
  // Only drawn, and made afresh for other weights.
  morphed->LetGoOnceUploaded();
  // The constructor has measured the morphed vertices, but a skinned mesh's bounds may have come
  // from SetBounds, so they are carried over.
  if (!_geometry.skin.empty()) morphed->SetBounds(_bounds);
  return morphed;
}

void Mesh::Upload() {
  if (_hasLetGo) throw std::logic_error("a mesh was drawn again after letting go of its vertices");
  // Remembered because the indices may be let go below, while later draws still need their number.
  _indexCount = static_cast<int>(std::ssize(_geometry.indices));
  // Morph targets stay in memory, so their bytes are taken off.
  const int64_t uploaded = BytesOf(_geometry) - BytesOf(Geometry{.morphs = _geometry.morphs});
  bytesUploaded += uploaded - _bytesUploaded;
  _bytesUploaded = uploaded;
  _vertexBuffer.Create();
  _indexBuffer.Create();
  const auto& [vertices, indices, skin, morphs] = _geometry;
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Name());
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(MeshVertex), vertices.data(),
               GL_STATIC_DRAW);
  // The bound vertex array remembers this binding, so later draws need not repeat it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(uint32_t), indices.data(),
               GL_STATIC_DRAW);
  // An attribute keeps the array buffer that is bound when it is set, so these must come before
  // the skin's buffer is bound.
  SetAttribute<MeshVertex>(0, 3, GL_FLOAT, offsetof(MeshVertex, position));
  SetAttribute<MeshVertex>(1, 3, GL_FLOAT, offsetof(MeshVertex, normal));
  SetAttribute<MeshVertex>(2, 2, GL_FLOAT, offsetof(MeshVertex, uv));
  SetAttribute<MeshVertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
  if (!skin.empty()) {
    _skinBuffer.Create();
    glBindBuffer(GL_ARRAY_BUFFER, _skinBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(skin) * sizeof(SkinVertex), skin.data(),
                 GL_STATIC_DRAW);
    SetAttribute<SkinVertex>(4, 4, GL_UNSIGNED_BYTE, offsetof(SkinVertex, joints));
    SetAttribute<SkinVertex>(5, 4, GL_FLOAT, offsetof(SkinVertex, weights));
    SetAttribute<SkinVertex>(6, 4, GL_FLOAT, offsetof(SkinVertex, paint));
    SetAttribute<SkinVertex>(7, 2, GL_FLOAT, offsetof(SkinVertex, finish));
  }
  if (_letsGo) {
    _geometry = Geometry();
    SetHeld(0);
    _hasLetGo = true;
  }
}

void Mesh::UploadInstances(std::span<const Mat4> instances) {
  constexpr GLuint FirstLocation = 12;
  _instanceBuffer.Create();
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Name());
  glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
  // A matrix takes four locations, 12 to 15, one for each column. The divisor of 1 moves them on
  // once per copy instead of once per vertex.
  for (int column = 0; column < Mat4::length(); ++column) {
    SetAttribute<Mat4>(FirstLocation + column, 4, GL_FLOAT, column * sizeof(Vec4));
    glVertexAttribDivisor(FirstLocation + column, 1);
  }
}

void Mesh::Draw(std::span<const Mat4> instances) {
  // A vertex array that has just been made knows no buffers or attributes, so Upload has to run
  // again.
  if (_layout.Create()) _isUploaded = false;
  glBindVertexArray(_layout.Name());
  if (!std::exchange(_isUploaded, true)) Upload();
  if (!instances.empty()) UploadInstances(instances);
  const int count = _indexCount;
  // Without matrices the mesh is still drawn once. With 36 indices and 5 matrices, 12 * 5 = 60
  // triangles are counted.
  const int copies = std::max<int>(instances.size(), 1);
  glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr, copies);
  RenderStats::CountDraw(count / 3 * copies);
}

}  // namespace engine
