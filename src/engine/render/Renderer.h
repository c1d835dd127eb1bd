// Base of the components that cameras see.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Cloth;
class DrawList;

class Renderer : public Component {
 public:
  // Adds what is to be drawn for the list's camera.
  virtual void Collect(DrawList& list) = 0;

  // The one on its object, which enters by itself.
  Ref<Cloth> cloth;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
