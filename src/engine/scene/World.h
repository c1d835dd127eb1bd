// Everything that exists while the game runs, and the frame that moves it on. There is one world at
// a time; the application or a test makes it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/System.h"

namespace engine {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Throws when there is none.
  static World& Current();
  static bool Exists();

  // Runs one frame of 1/60 s. `present` is called at the moment for drawing, in the frames that
  // are to be seen.
  void Step(const std::function<void()>& present = {});
  void Draw(const Surface& surface);

  // Tells the components that the game goes to the background or comes back.
  void SetPaused(bool paused);
  bool IsPaused() const { return _isPaused; }
  // The game asks to end. The application sees it after the frame, and then calls NotifyQuit.
  void RequestQuit() { _wantsToQuit = true; }
  bool WantsToQuit() const { return _wantsToQuit; }
  void NotifyQuit();

  template <std::derived_from<System> T>
  T& Get() {
    const auto found = _systemsByType.find(typeid(T));
    return static_cast<T&>(found != _systemsByType.end() ? *found->second
                                                         : Add(std::make_unique<T>()));
  }

  // The unseen parent of every scene's topmost objects.
  Object& Root() const { return *_root; }
  // Changes whenever an active object is added, removed, moved in the tree or switched, or a
  // component enabled or disabled.
  uint64_t StructureVersion() const { return _structureVersion; }

 private:
  friend class Component;
  friend class Object;
  friend class Scenes;

  // The components that may have a step, in order of creation.
  struct StepList {
    void (Component::*step)();
    bool Component::*hasStep;
    std::vector<Ref<Component>> components;
  };

  System& Add(std::unique_ptr<System> system);
  void ForEachSystem(const std::function<void(System&)>& step);
  void ForEachAwake(const std::function<void(Component&)>& step);
  void Enlist(Component& component);
  void NoteStructureChange() { ++_structureVersion; }
  void RunStarts();
  void RunFixedSteps();
  void Run(StepList& list);
  void DestroyDoomed();
  void DestroyNow(Object& object);
  void DestroyNow(Component& component);

  std::vector<std::unique_ptr<System>> _systems;
  std::unordered_map<std::type_index, System*> _systemsByType;
  std::unique_ptr<Object> _root;
  Scheduler _scheduler;
  std::vector<Ref<Component>> _pendingStarts;
  StepList _fixedUpdates;
  StepList _updates;
  StepList _lateUpdates;
  std::vector<Ref<Object>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
  uint64_t _structureVersion = 0;
  uint64_t _componentsWoken = 0;
  bool _isPaused = false;
  bool _wantsToQuit = false;
};

// Among the active objects. `path` is a name, or names joined by "/" that may begin at any depth.
Ref<Object> FindObject(std::string_view path);
Ref<Object> FindObjectWithTag(std::string_view tag);
std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag);

template <class T>
Ref<T> FindComponent() {
  return World::Current().Root().GetInChildren<T>();
}
template <class T>
std::vector<Ref<T>> FindComponents() {
  return World::Current().Root().GetAllInChildren<T>();
}

}  // namespace engine
