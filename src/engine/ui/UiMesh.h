// The triangles of one widget, or of many on their way to the GPU.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Texture.h"

namespace engine {

struct UiVertex {
  Vec2 position;
  Vec2 uv;
  Pixel color;
};

// Triangles that are drawn in one call must agree in this.
struct UiMaterial {
  std::shared_ptr<Texture> texture;
  Sampling sampling;
  bool isOpaque = false;

  bool operator==(const UiMaterial&) const = default;
};

struct UiMesh {
  // `uv.min` belongs to the lower left corner. An empty place adds nothing.
  void AddQuad(const Rect& place, const Rect& uv, Color color);
  // Keeps the part whose points p have dot(p, normal) >= distance.
  void Cut(Vec2 normal, float distance);
  void CutTo(const Rect& rect);
  Rect Bounds() const;

  UiMaterial material;
  std::vector<UiVertex> vertices;  // Three to a triangle.
};

}  // namespace engine
