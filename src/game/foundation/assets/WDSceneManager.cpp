#include "game/foundation/assets/WDSceneManager.h"

#include "engine/scene/Schema.h"
#include "game/data/Helpers.h"

PLAIN_COMPONENT(WDSceneManager);

void WDSceneManager::Awake() {
  if (!instance) instance = this;
}

void WDSceneManager::Start() {
  LoadScene("UI");
  Helpers::instance->IsInRace = false;
}

void WDSceneManager::LoadScene(std::string sceneName) { Scenes::Load(std::move(sceneName)); }

SceneLoad WDSceneManager::LoadSceneAsync(std::string sceneName, LoadMode loadMode) {
  return Scenes::LoadAsync(std::move(sceneName), loadMode);
}

void WDSceneManager::LoadMainScene() {
  Helpers::instance->IsInRace = false;
  LoadScene("Main");
}
