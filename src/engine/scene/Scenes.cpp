#include "engine/scene/Scenes.h"

#include <optional>

#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"

namespace engine {

struct Scenes::Request {
  std::string name;
  LoadMode mode;
  bool isAsync;
  SceneLoad load;
  ObjectBuilder builder{name};
  std::optional<std::vector<std::pair<std::string, JsonView>>> objects;
  size_t built = 0;
};

Scenes::Scenes() : System(Order::Scene) {}
Scenes::~Scenes() = default;

SceneLoad Scenes::Load(std::string name, LoadMode mode) {
  return Enqueue(std::move(name), mode, false);
}

SceneLoad Scenes::LoadAsync(std::string name, LoadMode mode) {
  return Enqueue(std::move(name), mode, true);
}

const std::string& Scenes::ActiveName() { return World::Current().Get<Scenes>()._activeName; }

std::vector<std::pair<std::string, JsonView>> Scenes::ObjectsOf(const JsonView& scene) {
  scene.AllowOnly({"children"});
  return scene["children"].Members();
}

SceneLoad Scenes::Enqueue(std::string name, LoadMode mode, bool isAsync) {
  auto& requests = World::Current().Get<Scenes>()._requests;
  requests.push_back(std::make_unique<Request>(Request{std::move(name), mode, isAsync}));
  return requests.back()->load;
}

void Scenes::AdvanceLoads() {
  // What a waking scene asks for waits a frame, so that the scene gets to start.
  for (size_t left = _requests.size(); left > 0; --left) {
    Request& request = *_requests.front();
    try {
      if (!Build(request)) return;
      Activate(request);
    } catch (const std::exception& error) {
      Log::Error(error.what());
      request.load._state->hasFailed = true;
    }
    request.load._state->progress = 1;
    request.load._state->isDone = true;
    _requests.pop_front();
  }
}

// Answers whether the scene is complete.
bool Scenes::Build(Request& request) {
  if (!request.objects) {
    // What the scenes before no longer show makes room for what this one reads.
    if (request.mode == LoadMode::Single) Assets::ReleaseUnused(/*onlyLarge=*/true);
    request.objects = ObjectsOf(*Assets::Get<JsonView>("Scenes/" + request.name));
  }
  while (request.built < request.objects->size()) {
    const auto& [key, description] = (*request.objects)[request.built++];
    request.builder.AddChild(key, description);
    request.load._state->progress =
        static_cast<float>(request.built) / (request.objects->size() + 1);
    if (request.isAsync) return false;
  }
  request.builder.Link();
  return true;
}

void Scenes::Activate(Request& request) {
  World& world = World::Current();
  if (request.mode == LoadMode::Single) {
    for (const auto& object : world.Root().Children()) {
      if (!object->_keptAcrossLoads) object->Destroy();
    }
    world.DestroyDoomed();
    _activeName = request.name;
  }
  world.Root().AdoptChildrenOf(*request.builder.Take());
  // The scenes that are gone may have been the last to show some pictures and models.
  if (request.mode == LoadMode::Single) Assets::ReleaseUnused(/*onlyLarge=*/true);
  OnLoaded.Raise(request.name);
}

}  // namespace engine
