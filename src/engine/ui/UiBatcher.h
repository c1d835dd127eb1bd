// Collects the meshes of a screen, in pixels and from back to front, and draws them in few calls.
#pragma once

#include <vector>

#include "engine/render/ShaderProgram.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class UiBatcher {
 public:
  void Clear();
  // The mesh joins an earlier batch of its material unless something in between lies over it.
  void Add(const UiMesh& mesh);
  // Can be called again and again without adding anew.
  void Draw(Int2 screenSize);

 private:
  struct Batch {
    UiMaterial material;
    std::vector<UiVertex> vertices;
    std::vector<Rect> covered;
  };

  void Upload();

  std::vector<Batch> _batches;
  bool _isUploaded = false;
  ShaderProgram _shader{"Ui"};
  GlObject _buffer{GlObject::Kind::Buffer};
  GlObject _layout{GlObject::Kind::VertexArray};
};

}  // namespace engine
