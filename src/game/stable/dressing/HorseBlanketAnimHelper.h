// The winner's blanket over a horse in the winners circle.
#pragma once

#include <memory>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/Engine.h"

class HorseBlanketAnimHelper : public Component {
 public:
  static void Describe(Schema<HorseBlanketAnimHelper>& schema);

  void Show(std::shared_ptr<Texture> blanketTexture);

  Ref<MeshRenderer> BlanketRenderer;
};
