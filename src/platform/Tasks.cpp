/*
 * Runs queued work on one background thread, or at once in the caller's thread when there is none,
 * and keeps the answers until Deliver calls them. Each piece is counted as unfinished before it is
 * queued, and leaves the count in the same locked step that files its answer, so IsIdle never sees
 * a gap between the two.
 */
#include "platform/Tasks.h"

#include "engine/base/Log.h"
#include "platform/wire/BrokenPipe.h"

namespace platform {

Tasks::Tasks(Mode mode) {
  if (mode == Mode::Background) {
    _thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
  }
}

// As the last member, _thread is destroyed first: it is stopped and joined while the mutex and the
// queues still exist.
Tasks::~Tasks() = default;

void Tasks::Later(engine::Owner owner, Action answer) {
  Begin();
  End(std::move(owner), std::move(answer));
}

void Tasks::Begin() {
  const std::scoped_lock lock(_mutex);
  ++_unfinished;
}

void Tasks::End(engine::Owner owner, Action answer) {
  const std::scoped_lock lock(_mutex);
  _done.push_back({.owner = std::move(owner), .answer = std::move(answer)});
  --_unfinished;
  _changed.notify_all();
}

void Tasks::Deliver() {
  std::unique_lock lock(_mutex);
  // Answers run from a private list without the lock, so they may call Later or Run without a
  // deadlock.
  const std::vector<Task> done = std::exchange(_done, {});
  lock.unlock();
  for (const Task& task : done) {
    if (task.owner) engine::Log::Guard("in an answer of the platform", task.answer);
  }
}

void Tasks::WaitForWork() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return _unfinished == 0; });
}

bool Tasks::IsIdle() {
  const std::scoped_lock lock(_mutex);
  return _unfinished == 0 && _done.empty();
}

void Tasks::Enqueue(Task task) {
  Begin();
  if (!_thread.joinable()) return Perform(std::move(task));
  const std::scoped_lock lock(_mutex);
  _waiting.push_back(std::move(task));
  _changed.notify_all();
}

void Tasks::Perform(Task task) {
  engine::Log::Guard("in the background", task.work);
  End(std::move(task.owner), std::move(task.answer));
}

void Tasks::Serve(const std::stop_token& stop) {
  // The embedded backend fetches a login provider's keys from here.
  BlockBrokenPipeSignal();
  std::unique_lock lock(_mutex);
  // Once a stop is requested, the wait returns whether work is left, so the queue is emptied
  // before the loop ends.
  while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); })) {
    Task task = std::move(_waiting.front());
    _waiting.pop_front();
    lock.unlock();
    Perform(std::move(task));
    lock.lock();
  }
}

}  // namespace platform
