// Draws the 3D world, once for each live camera.
#pragma once

#include <map>
#include <vector>

#include "engine/base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/System.h"

namespace engine {

class Light;
class Renderer;

class SceneRenderer : public System {
 public:
  SceneRenderer() : System(Order::Scene) {}
  static SceneRenderer& Current();

  RenderSettings settings;
  // For what is only for show, so that it takes no numbers from the game's rules.
  RandomStream random{1};
  // The live ones, which enter and leave by themselves.
  std::vector<Camera*> cameras;
  std::vector<Light*> lights;
  std::vector<Renderer*> renderers;

 private:
  void Draw(const Surface& surface) override;
  void DrawView(const Camera& camera);
  ShaderProgram& ProgramFor(const DrawItem& item);

  Mesh _dome{Sky::Dome()};
  // By the shader's name and its keywords.
  std::map<std::pair<std::string, std::vector<std::string>>, ShaderProgram> _programs;
};

}  // namespace engine
