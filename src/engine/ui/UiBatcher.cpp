/*
 * Groups triangles by material without upsetting the order of those that overlap, then puts all of
 * them in one vertex buffer and draws each batch as a range of it. The order of calls is Clear,
 * Add from back to front, then Draw: only Clear or a new buffer causes another upload, so meshes
 * added after a Draw need a Clear first.
 */
#include "engine/ui/UiBatcher.h"

#include <algorithm>
#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/render/RenderStats.h"
#include "engine/render/VertexAttribute.h"

namespace engine {

void UiBatcher::Clear() {
  _batches.clear();
  _isUploaded = false;
}

void UiBatcher::Add(const UiMesh& mesh) {
  if (mesh.vertices.empty() || !mesh.material.texture) return;
  const Rect bounds = mesh.Bounds();
  const auto overlaps = [&](const Rect& other) { return !other.Intersection(bounds).IsEmpty(); };

  Batch* home = nullptr;
  // Goes from the top batch down and ends with the lowest one that fits. The material is compared
  // before the overlap, since a mesh may join the very batch it covers: it is drawn later within
  // it. After batches A and B, a mesh of A that touches B gets a new batch.
  for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
    if (batch->material == mesh.material) home = &*batch;
    if (std::any_of(batch->covered.rbegin(), batch->covered.rend(), overlaps)) break;
  }
  if (!home) home = &_batches.emplace_back(Batch{mesh.material});
  home->vertices.insert(home->vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
  home->covered.push_back(bounds);
}

void UiBatcher::Upload() {
  std::vector<UiVertex> all;
  for (const Batch& batch : _batches)
    all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
  glBindBuffer(GL_ARRAY_BUFFER, _buffer.Name());
  glBufferData(GL_ARRAY_BUFFER, std::ssize(all) * sizeof(UiVertex), all.data(), GL_DYNAMIC_DRAW);
  SetAttribute<UiVertex>(0, 2, GL_FLOAT, offsetof(UiVertex, position));
  SetAttribute<UiVertex>(1, 2, GL_FLOAT, offsetof(UiVertex, uv));
  SetAttribute<UiVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(UiVertex, color));
}

void UiBatcher::Draw(Int2 screenSize) {
  if (_batches.empty() || !_shader.Use()) return;
  _layout.Create();
  // Bound before Upload, whose attribute settings are recorded in this vertex array.
  glBindVertexArray(_layout.Name());
  if (_buffer.Create()) _isUploaded = false;
  if (!std::exchange(_isUploaded, true)) Upload();

  _shader.Set("ScreenSize", Vec2(screenSize));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5 =
  // 1, not 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  int first = 0;
  for (const Batch& batch : _batches) {
    const int count = std::ssize(batch.vertices);
    (batch.material.isOpaque ? glDisable : glEnable)(GL_BLEND);
    batch.material.texture->Bind(0, batch.material.sampling);
    glDrawArrays(GL_TRIANGLES, first, count);
    RenderStats::CountDraw(count / 3);
    first += count;
  }
}

}  // namespace engine
