/*
 * Steps one named state per Update and, when it completes, enters the next along its path or,
 * without a path, marks the machine complete. Each state sits in a StateDecorator, which remembers
 * completion and raises the callback, so the callback runs before the next state's Init. States
 * must be added before the paths that join them, and Start must come before Update and
 * ResetCurrentState, which look up the current name.
 */
#include "game/foundation/core/StateMachine.h"

#include <stdexcept>

StateDecorator::StateDecorator(std::shared_ptr<State> state, std::function<void()> onComplete)
    : _s(std::move(state)) {
  OnComplete.Subscribe(this, std::move(onComplete));
}

void StateDecorator::Init() {
  _isComplete = false;
  _s->Init();
}

void StateDecorator::Reset() {
  _isComplete = false;
  _s->Reset();
}

bool StateDecorator::Update() {
  if (!_isComplete && _s->Update()) {
    // Set before the event, so that a callback that steps this state again does not raise it
    // twice.
    _isComplete = true;
    OnComplete.Raise();
  }
  return _isComplete;
}

// The callback is moved into the state; the check does not see that through try_emplace.
// NOLINTBEGIN(performance-unnecessary-value-param)
void StateMachine::AddState(const std::string& name, std::shared_ptr<State> state,
                            std::function<void()> onCompleteCallback) {
  // NOLINTEND(performance-unnecessary-value-param)
  if (!_states.try_emplace(name, std::move(state), std::move(onCompleteCallback)).second) {
    throw std::invalid_argument("State " + name + " was added twice");
  }
}

void StateMachine::AddPath(const std::string& name, const std::string& next) {
  if (!_states.contains(name))
    throw std::invalid_argument("Specified " + name + " source state not found");
  if (!_states.contains(next))
    throw std::invalid_argument("Specified " + name + " destination state not found");
  // emplace keeps the first path, so a state has at most one successor, though several states may
  // lead to the same one.
  if (!_directedGraph.emplace(name, next).second)
    throw std::invalid_argument("State " + name + " has a path already");
}

void StateMachine::Start(const std::string& name) {
  if (!_states.contains(name)) throw std::invalid_argument("State " + name + " was never added");
  _currentStateName = name;
  _states.at(name).Init();
}

void StateMachine::Update() {
  if (!_states.at(_currentStateName).Update()) return;
  Logger::Debug("State " + _currentStateName + " complete.");
  const auto path = _directedGraph.find(_currentStateName);
  if (path != _directedGraph.end()) return Start(path->second);
  _isComplete = true;
}

void StateMachine::ResetCurrentState() { _states.at(_currentStateName).Reset(); }
