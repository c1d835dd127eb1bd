// Loads the game's scenes. Start-up adds it last, and it then replaces the first scene by "UI".
#pragma once

#include <string>

#include "engine/scene/Scenes.h"
#include "game/Engine.h"

class WDSceneManager : public Component {
 public:
  static inline Ref<WDSceneManager> instance;

  void LoadScene(std::string sceneName);
  SceneLoad LoadSceneAsync(std::string sceneName, LoadMode loadMode);
  void LoadMainScene();

 private:
  void Awake() override;
  void Start() override;
};
