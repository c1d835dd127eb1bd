// Base of a component that is made when it is first asked for, and then lasts for the whole run.
#pragma once

#include <mutex>

#include "engine/scene/World.h"
#include "game/Engine.h"
#include "game/foundation/core/TypeName.h"

template <class T>
class WDSingleton : public Component {
 public:
  // Nothing once a T has been destroyed, lest the last steps of others make a new one.
  static Ref<T> Instance() {
    Shared& shared = World::Current().Get<Shared>();
    if (shared.applicationIsQuitting) {
      Log::Warning("[WDSingleton] Instance '" + TypeName(typeid(T)) +
                   "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    const std::scoped_lock lock(shared.lock);
    if (!shared.instance) shared.instance = FindOrCreate();
    return shared.instance;
  }

  virtual void Init() {}

 protected:
  virtual void OnSingletonDestroy() {}

 private:
  // It belongs to the world, so that the next world starts afresh.
  struct Shared : System {
    Shared() : System(Order::Scene) {}
    Ref<T> instance;
    std::recursive_mutex lock;
    bool applicationIsQuitting = false;
  };

  static Ref<T> FindOrCreate() {
    const auto found = FindComponents<T>();
    if (found.size() > 1) {
      Log::Error(
          "[WDSingleton] Something went really wrong  - there should never be more than 1 "
          "singleton! "
          "Reopening the scene might fix it.");
    }
    if (!found.empty()) return found.front();
    const Ref<Object> object = Object::Create(TypeName(typeid(T)));
    object->KeepAcrossLoads();
    return object->Add<T>();
  }

  void OnDestroy() final {
    World::Current().Get<Shared>().applicationIsQuitting = true;
    OnSingletonDestroy();
  }
};
