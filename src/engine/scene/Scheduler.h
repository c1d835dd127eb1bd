// Keeps the routines and delayed calls of a world and runs those that are due. The game reaches it
// through Component.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

enum class RoutinePhase { FixedStep, Update, EndOfFrame };

class RunningRoutine : public Referable {
 public:
  RunningRoutine(Routine routine, std::string ownerName);

  void Resume();
  void ResumeIfDue(RoutinePhase phase);
  void Suspend(std::coroutine_handle<> at, Wait wait);
  void Stop();
  bool IsOver() const { return !_routine; }

 private:
  bool IsDue(RoutinePhase phase) const;

  std::optional<Routine> _routine;
  std::string _ownerName;
  std::coroutine_handle<> _resumeAt;  // Within the innermost awaited routine.
  Wait _wait;
  double _dueTime = 0;
  int64_t _suspendedInFrame = 0;
  bool _isExecuting = false;
  bool _isStopped = false;
};

class Scheduler {
 public:
  struct Call {
    Owner owner;
    std::string name;
    std::function<void()> action;
    float interval = 0;  // Above 0 the call repeats.
  };

  // Takes the routine in without running it yet.
  Ref<RunningRoutine> Add(Routine routine, std::string ownerName);
  void ResumeRoutines(RoutinePhase phase);

  void Add(Call call, float delay);
  // An empty name stands for every call of the owner.
  void CancelCalls(const Owner& owner, std::string_view name);
  bool HasCall(const Owner& owner, std::string_view name) const;
  void MakeDueCalls();

 private:
  struct PendingCall : Call {
    bool Is(const Owner& whose, std::string_view wanted) const;
    double dueTime = 0;
  };

  std::vector<std::unique_ptr<RunningRoutine>> _routines;
  std::vector<std::unique_ptr<PendingCall>> _calls;
};

}  // namespace engine
