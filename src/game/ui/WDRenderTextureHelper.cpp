#include "game/ui/WDRenderTextureHelper.h"

#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "game/foundation/core/Logger.h"
#include "game/ui/ScreenManager.h"

PLAIN_COMPONENT(WDRenderTextureHelper);

void WDRenderTextureHelper::Awake() {
  AssignTexture();
  ScreenManager::OnScreenResChanged.Subscribe(
      this, [this](const std::shared_ptr<RenderTexture>&) { AssignTexture(); });
}

void WDRenderTextureHelper::OnDestroy() { ScreenManager::OnScreenResChanged.Unsubscribe(this); }

// The texture recreates itself on the device when the device has lost it; what can be lost here
// is the camera's hold on it.
void WDRenderTextureHelper::Update() {
  if (!_hasBeenAssigned) return;
  const Ref<Camera> camera = GetObject().Get<Camera>();
  if (camera && camera->target != _renderTexture) AssignTexture();
}

// Without a screen manager, as in a scene looked at alone, the camera draws to the screen.
void WDRenderTextureHelper::AssignTexture() {
  const Ref<Camera> camera = GetObject().Get<Camera>();
  if (!camera) {
    Logger::Error("Tried to set a render texture on a camera with no camera object " +
                  GetObject().Name());
    return;
  }
  if (!ScreenManager::Instance) return;
  _renderTexture = ScreenManager::Instance->GetEngineTexture();
  camera->target = _renderTexture;
  _hasBeenAssigned = true;
}
