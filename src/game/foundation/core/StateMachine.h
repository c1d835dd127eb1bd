// Runs named states one after another, along single paths. Start-up is one.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/foundation/core/WDEvent.h"

class State {
 public:
  virtual ~State() = default;
  // It is entered, or is to start over.
  virtual void Init() = 0;
  virtual void Reset() = 0;
  // One step. Answers whether it is complete.
  virtual bool Update() = 0;
};

// Steps a state until it is complete, and announces that once.
class StateDecorator : public Referable {
 public:
  StateDecorator(std::shared_ptr<State> state, std::function<void()> onComplete);

  void Init();
  void Reset();
  bool Update();

  Wendrel::Utils::Event OnComplete;

 private:
  std::shared_ptr<State> _s;
  bool _isComplete = false;
};

class StateMachine {
 public:
  // A name or a path that is unknown, or given twice, throws std::invalid_argument.
  void AddState(const std::string& name, std::shared_ptr<State> state,
                std::function<void()> onCompleteCallback = {});
  void AddPath(const std::string& name, const std::string& next);

  void Start(const std::string& name);
  // When the current state completes, the next is entered at once and first stepped by the next
  // call.
  void Update();
  void ResetCurrentState();
  bool IsComplete() const { return _isComplete; }

 private:
  bool _isComplete = false;
  std::string _currentStateName;
  std::map<std::string, std::string> _directedGraph;
  std::map<std::string, StateDecorator> _states;
};
