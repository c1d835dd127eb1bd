// Loads scenes by name from content/Scenes/. A scene is described like a prefab; its children
// become topmost objects of the world. It arrives at the end of a frame, so whoever asks for it
// finishes undisturbed. A scene that cannot be built is logged as an error and replaces nothing.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/base/JsonView.h"
#include "engine/base/Signal.h"
#include "engine/scene/Routine.h"
#include "engine/scene/System.h"

namespace engine {

// Single destroys every object that is not kept across loads; Additive leaves them.
enum class LoadMode { Single, Additive };

// How far a load has come. It can be awaited.
class SceneLoad {
 public:
  float Progress() const { return _state->progress; }
  bool IsDone() const { return _state->isDone; }
  bool HasFailed() const { return _state->hasFailed; }
  operator Wait() const {
    return Until([load = *this] { return load.IsDone(); });
  }

 private:
  friend class Scenes;
  struct State {
    float progress = 0;
    bool isDone = false;
    bool hasFailed = false;
  };
  std::shared_ptr<State> _state = std::make_shared<State>();
};

class Scenes : public System {
 public:
  Scenes();
  ~Scenes() override;

  // Loads arrive in the order in which they were asked for. This one at the end of this frame.
  static SceneLoad Load(std::string name, LoadMode mode = LoadMode::Single);
  // Builds one topmost object a frame, while the game goes on.
  static SceneLoad LoadAsync(std::string name, LoadMode mode = LoadMode::Single);
  // The last scene that was loaded with LoadMode::Single.
  static const std::string& ActiveName();
  // The topmost objects of a scene's description. Throws a ContentError when it holds anything
  // else.
  static std::vector<std::pair<std::string, JsonView>> ObjectsOf(const JsonView& scene);

  // With the scene's name, once its objects have woken.
  Signal<const std::string&> OnLoaded;

 private:
  friend class World;
  struct Request;

  static SceneLoad Enqueue(std::string name, LoadMode mode, bool isAsync);
  void AdvanceLoads();
  static bool Build(Request& request);
  void Activate(Request& request);

  std::deque<std::unique_ptr<Request>> _requests;
  std::string _activeName;
};

}  // namespace engine
