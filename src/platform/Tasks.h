// Work that is done off the main thread, one piece after another, and the answers that wait there
// for the next frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"

namespace platform {

class Tasks {
 public:
  using Action = std::function<void()>;
  // Immediate work is done before Run returns, so that neither the frame of its answer nor the
  // time that it reads depends on the speed of the machine.
  enum class Mode { Background, Immediate };

  explicit Tasks(Mode mode);
  // Finishes the work and drops the answers.
  ~Tasks();

  // Calls `answer` in the next Deliver.
  void Later(engine::Owner owner, Action answer);

  // `work` may outlive its caller, so it must hold all that it uses.
  void Run(Action work) { Enqueue({std::move(work)}); }
  // The same, and `answer` gets what it returns.
  template <class Work, class Answer>
  void Run(Work work, engine::Owner owner, Answer answer) {
    const auto result = std::make_shared<std::optional<std::invoke_result_t<Work>>>();
    Enqueue({[result, work = std::move(work)] { *result = work(); }, std::move(owner),
             [result, answer = std::move(answer)] { answer(std::move(result->value())); }});
  }

  // For work on a thread of its own, which must call End once for each Begin.
  void Begin();
  void End(engine::Owner owner, Action answer);

  // Answers that these answers cause wait for the next time.
  void Deliver();
  void WaitForWork();
  bool IsIdle();

 private:
  struct Task {
    Action work;
    engine::Owner owner;
    Action answer;
  };

  void Enqueue(Task task);
  void Perform(Task task);
  void Serve(const std::stop_token& stop);

  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::deque<Task> _waiting;
  std::vector<Task> _done;
  int _unfinished = 0;
  std::jthread _thread;
};

}  // namespace platform
