/*
 * Owns the objects, systems and scheduler of the running game and moves them on together. Step
 * fixes the order of a frame: starts and fixed steps, then updates, routines and delayed calls,
 * then animation, late updates and layout, then drawing. Destruction and scene loads come last,
 * when the steps of the frame are over. The step lists and queues hold references that may have
 * become empty, so each loop checks them before use.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

World* current = nullptr;

}  // namespace

World::World()
    : _root(Object::MakeDetached("")),
      _fixedUpdates{&Component::FixedUpdate, &Component::_hasFixedUpdate},
      _updates{&Component::Update, &Component::_hasUpdate},
      _lateUpdates{&Component::LateUpdate, &Component::_hasLateUpdate} {
  if (current) throw std::logic_error("there is a world already");
  current = this;
  _root->_isWorldRoot = true;
  _root->_activeInHierarchy = true;
  Time::Stepping::Reset();
}

World::~World() {
  // Objects go while the scheduler and systems still exist for their last steps. Such a step may
  // add objects to the root, hence the loop.
  while (_root->ChildCount() > 0) {
    _root->DestroyChildren();
    DestroyDoomed();
  }
  _scheduler = {};
  while (!_systems.empty()) {
    // Systems go from last to first. Each leaves both tables before it is destroyed at the end of
    // the pass, and the world can still be reached through Current until all are gone.
    const auto last = std::move(_systems.back());
    _systems.pop_back();
    std::erase_if(_systemsByType, [&](const auto& entry) { return entry.second == last.get(); });
  }
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("there is no world");
  return *current;
}

bool World::Exists() { return current != nullptr; }

void World::Step(const std::function<void()>& present) {
  Time::Stepping::BeginFrame();
  ForEachSystem(&System::BeginFrame);
  RunStarts();
  RunFixedSteps();
  Run(_updates);
  _scheduler.ResumeRoutines(RoutinePhase::Update);
  _scheduler.MakeDueCalls();
  ForEachSystem(&System::Animate);
  Run(_lateUpdates);
  ForEachSystem(&System::Settle);
  if (present) present();
  _scheduler.ResumeRoutines(RoutinePhase::EndOfFrame);
  DestroyDoomed();
  Get<Scenes>().AdvanceLoads();
}

void World::Draw(const Surface& surface) {
  ForEachSystem([&](System& system) { system.Draw(surface); });
}

void World::SetPaused(bool paused) {
  // The state changes before anyone is told, so IsPaused already gives the new answer inside
  // OnApplicationPause. Setting the same state again tells nobody.
  if (paused == std::exchange(_isPaused, paused)) return;
  ForEachAwake([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyQuit() { ForEachAwake(&Component::OnApplicationQuit); }

System& World::Add(std::unique_ptr<System> system) {
  System& added = *system;
  // The typeid of a polymorphic object is that of its real class, which is the key that Get looks
  // for.
  _systemsByType[typeid(added)] = &added;
  // A system goes before the first one of a later order, so equals keep the order in which they
  // were made. Between Input and Ui, a new Physics goes before Ui.
  const auto later = [&](const auto& other) { return other->_order > added._order; };
  _systems.insert(std::find_if(_systems.begin(), _systems.end(), later), std::move(system));
  return added;
}

void World::ForEachSystem(const std::function<void(System&)>& step) {
  // A step may bring another system into being, which joins from the next step on.
  std::vector<System*> systems;
  systems.reserve(_systems.size());
  for (const auto& system : _systems) systems.push_back(system.get());
  for (System* system : systems) Log::Guard("in the engine", [&] { step(*system); });
}

void World::ForEachAwake(const std::function<void(Component&)>& step) {
  for (Component* component : _root->CollectComponents(/*includeInactive=*/false)) {
    try {
      if (component->_isAwake) step(*component);
    } catch (const std::exception& exception) {
      component->Report(exception);
    }
  }
}

void World::Enlist(Component& component) {
  component._serial = ++_componentsWoken;
  // A component joins all three lists at first; Run drops it from those whose step it lacks.
  for (StepList* list : {&_fixedUpdates, &_updates, &_lateUpdates}) {
    list->components.emplace_back(component);
  }
}

void World::RunStarts() {
  // What a start creates starts in this frame too.
  while (!_pendingStarts.empty()) {
    auto batch = std::exchange(_pendingStarts, {});
    std::erase(batch, nullptr);
    // The queue need not be in order of waking; the serial from Enlist restores it within a batch.
    std::sort(batch.begin(), batch.end(), [](auto& a, auto& b) { return a->_serial < b->_serial; });
    for (const auto& component : batch) {
      // A component that is not live is passed over without being marked, so it can still start if
      // it is queued again. The mark is set before Start runs, so a second entry in the queue does
      // nothing.
      if (!component->_isLive || std::exchange(component->_isStarted, true)) continue;
      component->Guarded(&Component::Start);
    }
  }
}

void World::RunFixedSteps() {
  ForEachSystem(&System::BeforeFixedSteps);
  // At a time scale above 0 a frame brings 50 ticks and a step takes 60: the first frame has no
  // step, the next five have one each, and then nothing is left over. The call that answers false
  // also ends the fixed step for Time::Delta, so the loop must run until then.
  while (Time::Stepping::NextFixedStep()) {
    Run(_fixedUpdates);
    ForEachSystem(&System::FixedStep);
    _scheduler.ResumeRoutines(RoutinePhase::FixedStep);
  }
  ForEachSystem(&System::AfterFixedSteps);
}

void World::Run(StepList& list) {
  // The count is taken beforehand, so components that wake during this run wait for the next. The
  // index stays valid when they make the vector grow.
  for (size_t i = 0, count = list.components.size(); i < count; ++i) {
    Component* component = list.components[i].Get();
    if (component && component->_isLive && component->_isStarted) component->Guarded(list.step);
  }
  // A component that is merely not live or not started keeps its place.
  std::erase_if(list.components, [&](const Ref<Component>& component) {
    return !component || !((*component).*list.hasStep);
  });
}

void World::DestroyDoomed() {
  // A last step may doom more.
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    // The list is swapped out first, so what a last step dooms goes into a fresh list for the next
    // round.
    for (const auto& component : std::exchange(_doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const auto& object : std::exchange(_doomedObjects, {})) {
      if (object) DestroyNow(*object);
    }
  }
}

void World::DestroyNow(Object& object) {
  if (!object._parent)
    return Log::Error("the template \"" + object.Name() + "\" cannot be destroyed");
  // Again and again, since a last step may add components under the object.
  for (bool retiredAny = true; retiredAny;) {
    retiredAny = false;
    for (Component* component : object.CollectComponents(/*includeInactive=*/true)) {
      retiredAny |= !component->_isRetired;
      component->Retire();
    }
  }
  // Nothing expires until every component under the object has retired, so the last steps run
  // while the whole tree is still valid.
  object.ForEach([](Object& doomed) {
    doomed.Expire();
    for (const auto& component : doomed._components) component->Expire();
  });
  object.Detach();
}

void World::DestroyNow(Component& component) {
  component.Retire();
  component.Expire();
  // The object owns the component, so this destroys it and the reference must not be used
  // afterwards.
  std::erase_if(component._object->_components,
                [&](const auto& owned) { return owned.get() == &component; });
}

Ref<Object> FindObject(std::string_view path) {
  Ref<Object> found;
  World::Current().Root().ForEach([&](Object& object) {
    if (found || !object.IsActiveInHierarchy()) return;
    const size_t slash = path.find('/');
    // For "Panel/Title" the name must be "Panel", and "Title" is then looked for from there. A
    // Panel without an active Title is passed over and the search goes on. Without a slash the
    // whole path is the name.
    if (object.Name() != path.substr(0, slash)) return;
    const Ref<Object> end = slash == path.npos ? object : object.Find(path.substr(slash + 1));
    if (end && end->IsActiveInHierarchy()) found = end;
  });
  return found;
}

Ref<Object> FindObjectWithTag(std::string_view tag) {
  const auto all = FindObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag) {
  std::vector<Ref<Object>> all;
  World::Current().Root().ForEach([&](Object& object) {
    if (object.IsActiveInHierarchy() && object.Tag() == tag) all.emplace_back(object);
  });
  return all;
}

}  // namespace engine
