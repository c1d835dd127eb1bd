/*
 * Runs coroutines and delayed calls against the clock in Time. A routine that suspends leaves its
 * handle, wait and due time in its RunningRoutine; ResumeRoutines later asks whether the phase
 * meets that wait, and goes on from the handle. What has ended is first only marked, by an empty
 * routine or owner, and leaves the vectors after the loop over them.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// A wait of 0.1f s is a hair longer than six frames, and must not take a seventh.
constexpr double Tolerance = 1e-5;

bool HasCome(double dueTime, double now) { return now + Tolerance >= dueTime; }

}  // namespace

RunningRoutine::RunningRoutine(Routine routine, std::string ownerName)
    : _routine(std::move(routine)), _ownerName(std::move(ownerName)), _resumeAt(_routine->_frame) {
  // The promise keeps this address, so the object must not move. Scheduler holds it by unique_ptr,
  // which leaves it in place while the vector grows.
  _routine->_frame.promise().running = this;
}

void RunningRoutine::Resume() {
  _isExecuting = true;
  _resumeAt.resume();
  _isExecuting = false;
  if (_routine->_frame.done()) {
    Log::Guard("in a routine of " + _ownerName, [&] { _routine->await_resume(); });
    _isStopped = true;
  }
  if (_isStopped) Stop();
}

void RunningRoutine::ResumeIfDue(RoutinePhase phase) {
  if (IsOver()) return;
  bool isDue = false;
  try {
    isDue = IsDue(phase);
  } catch (const std::exception& exception) {
    Log::Exception(exception, "in a routine of " + _ownerName);
    Stop();
  }
  // The condition that IsDue calls may itself stop this routine and so free its frame.
  if (isDue && !IsOver()) Resume();
}

void RunningRoutine::Suspend(std::coroutine_handle<> at, Wait wait) {
  _resumeAt = at;
  _wait = std::move(wait);
  _dueTime = (_wait.kind == Wait::Kind::GameTime ? Time::Now() : Time::RealNow()) + _wait.seconds;
  _suspendedInFrame = Time::Frame();
}

void RunningRoutine::Stop() {
  _isStopped = true;
  Expire();
  // A coroutine's frame must not be destroyed while it runs. A routine that stops itself is only
  // marked, and Resume calls Stop again once control is back.
  if (!_isExecuting) _routine.reset();
}

bool RunningRoutine::IsDue(RoutinePhase phase) const {
  // A timed wait lasts at least until the next frame. Without this test, a wait of 0 s begun in an
  // Update would end in the same frame.
  const bool mayGoOn = phase == RoutinePhase::Update && Time::Frame() > _suspendedInFrame;
  switch (_wait.kind) {
    case Wait::Kind::GameTime:
      return mayGoOn && HasCome(_dueTime, Time::Now());
    case Wait::Kind::RealTime:
      return mayGoOn && HasCome(_dueTime, Time::RealNow());
    case Wait::Kind::Condition:
      return phase == RoutinePhase::Update && _wait.condition();
    case Wait::Kind::FixedStep:
      return phase == RoutinePhase::FixedStep;
    case Wait::Kind::EndOfFrame:
      return phase == RoutinePhase::EndOfFrame;
  }
  return false;
}

Ref<RunningRoutine> Scheduler::Add(Routine routine, std::string ownerName) {
  return *_routines.emplace_back(
      std::make_unique<RunningRoutine>(std::move(routine), std::move(ownerName)));
}

void Scheduler::ResumeRoutines(RoutinePhase phase) {
  // By index, and only up to the present end: a routine may start others.
  for (size_t i = 0, count = _routines.size(); i < count; ++i) _routines[i]->ResumeIfDue(phase);
  std::erase_if(_routines, [](const auto& routine) { return routine->IsOver(); });
}

void Scheduler::Add(Call call, float delay) {
  _calls.push_back(
      std::make_unique<PendingCall>(PendingCall{std::move(call), Time::Now() + delay}));
}

bool Scheduler::PendingCall::Is(const Owner& whose, std::string_view wanted) const {
  return owner && owner == whose && (wanted.empty() || name == wanted);
}

void Scheduler::CancelCalls(const Owner& owner, std::string_view name) {
  for (const auto& call : _calls) {
    // Only marked, since an action may cancel other calls while MakeDueCalls still holds pointers
    // to them.
    if (call->Is(owner, name)) call->owner = nullptr;
  }
}

bool Scheduler::HasCall(const Owner& owner, std::string_view name) const {
  return std::any_of(_calls.begin(), _calls.end(),
                     [&](const auto& call) { return call->Is(owner, name); });
}

void Scheduler::MakeDueCalls() {
  std::vector<PendingCall*> due;
  for (const auto& call : _calls) {
    if (HasCome(call->dueTime, Time::Now())) due.push_back(call.get());
  }
  std::stable_sort(due.begin(), due.end(),
                   [](auto* a, auto* b) { return a->dueTime < b->dueTime; });
  for (PendingCall* call : due) {
    if (!call->owner) continue;
    // Counting from the due time keeps lateness from adding up: due at 1 s, made at 1.01 s and
    // repeated every 0.5 s, the call is next due at 1.5 s.
    call->dueTime += call->interval;
    if (call->interval <= 0) call->owner = nullptr;
    Log::Guard("in a delayed call", call->action);
  }
  std::erase_if(_calls, [](const auto& call) { return !call->owner; });
}

}  // namespace engine
