/*
 * Chains nested routines: an awaited one takes over its caller's RunningRoutine, so a wait at any
 * depth suspends through the same one, and control returns to the caller at the end.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Scheduler.h"

namespace engine {

Routine::~Routine() {
  if (_frame) _frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
  _frame.promise().running = caller.promise().running;
  _frame.promise().caller = caller;
  return _frame;
}

void Routine::await_resume() const {
  // What the awaited routine threw surfaces at the caller's co_await.
  if (_frame.promise().exception) std::rethrow_exception(_frame.promise().exception);
}

void Routine::promise_type::Waiting::await_suspend(Frame frame) {
  frame.promise().running->Suspend(frame, std::move(wait));
}

void RoutineHandle::Stop() const {
  if (_routine) _routine->Stop();
}

}  // namespace engine
