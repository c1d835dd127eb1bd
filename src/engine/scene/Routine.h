// Routines: functions that wait across frames. A component starts one with StartRoutine; it runs at
// once up to its first wait, and ends early when the component is destroyed or its object
// deactivated.
//
// A routine outlives the call that made it, so it takes its parameters by value and is never a
// lambda with captures.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

class RunningRoutine;

// What a routine can co_await, besides another Routine. Every wait but an Until that already holds
// lasts at least into the next frame or phase.
struct Wait {
  enum class Kind { GameTime, RealTime, Condition, FixedStep, EndOfFrame };

  Kind kind = Kind::RealTime;
  double seconds = 0;
  std::function<bool()> condition;
};

inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
inline Wait NextFixedStep() { return {Wait::Kind::FixedStep}; }
// After the drawing.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait Until(std::function<bool()> holds) {
  return {Wait::Kind::Condition, 0, std::move(holds)};
}

class [[nodiscard("a routine runs only when it is started or awaited")]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  // Awaiting a routine runs it to its end as a part of the one that waits.
  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class RunningRoutine;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

struct Routine::promise_type {
  struct Waiting {
    bool await_ready() const { return wait.condition && wait.condition(); }
    void await_suspend(Frame frame);
    void await_resume() const {}
    Wait wait;
  };
  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
  };

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  ReturnToCaller final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { exception = std::current_exception(); }
  Waiting await_transform(Wait wait) { return {std::move(wait)}; }
  Routine&& await_transform(Routine&& routine) { return std::move(routine); }

  RunningRoutine* running = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr exception;
};

// Stands for a routine that has been started. It can be awaited too.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<RunningRoutine> routine) : _routine(std::move(routine)) {}

  bool IsRunning() const { return static_cast<bool>(_routine); }
  // A routine that stops itself goes on to its next wait.
  void Stop() const;
  operator Wait() const {
    return Until([routine = *this] { return !routine.IsRunning(); });
  }

 private:
  Ref<RunningRoutine> _routine;
};

}  // namespace engine
