// Points the camera on its object at the screen manager's texture, so that what it sees shows
// behind the UI, and keeps it pointed there.
#pragma once

#include <memory>

#include "engine/render/RenderTexture.h"
#include "game/Engine.h"

class WDRenderTextureHelper : public Component {
 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void AssignTexture();

  std::shared_ptr<RenderTexture> _renderTexture;
  bool _hasBeenAssigned = false;
};
