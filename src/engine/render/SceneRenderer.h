// Draws the 3D world, once for each live camera.
#pragma once

#include <map>
#include <vector>

#include "engine/base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderVariants.h"
#include "engine/scene/System.h"

namespace engine {

class Light;
class Renderer;

class SceneRenderer : public System {
 public:
  SceneRenderer() : System(Order::Scene) {}
  static SceneRenderer& Current();

  void WarmUp(const std::set<ShaderVariant>& variants);
  std::set<ShaderVariant> CompiledVariants() const;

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
  ShaderProgram& ProgramFor(const ShaderVariant& variant);

  Mesh _dome{Sky::Dome()};
  std::map<ShaderVariant, ShaderProgram> _programs;
};

}  // namespace engine
