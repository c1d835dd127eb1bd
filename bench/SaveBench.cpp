// How long a save of 30 KB holds the main thread. The budget is 2 ms. Beside the time on the clock,
// which a busy machine stretches whenever it lends the core to another process, the time that the
// thread itself spent working.
#include <algorithm>
#include <thread>

#include <benchmark/benchmark.h>
#include <time.h>

#include "tests/support/PlatformTest.h"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr size_t SaveSize = 30'000;
constexpr int Saves = 600;
// The game saves at most once in a frame, so this is the hardest pace there is.
constexpr Milliseconds Frame(1000.0 / 60);

Milliseconds ThreadTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void Count(benchmark::State& state, std::vector<double> times, const std::string& prefix) {
  std::ranges::sort(times);
  state.counters[prefix + "medianMs"] = times[times.size() / 2];
  state.counters[prefix + "p99Ms"] = times[times.size() * 99 / 100];
  state.counters[prefix + "worstMs"] = times.back();
}

void SaveInEveryFrame(benchmark::State& state) {
  TestDevice device;
  const auto dataset = device->Sync().OpenOrCreateDataset("userdata");
  std::vector<double> times;
  std::vector<double> working;
  for ([[maybe_unused]] auto pass : state) {
    // Every byte differs from the last save's, so that no page is spared.
    const char letter = static_cast<char>('a' + times.size() % 26);
    const auto start = std::chrono::steady_clock::now();
    const Milliseconds startWorking = ThreadTime();
    dataset->PutAll({{"json", std::string(SaveSize + times.size(), letter)},
                     {"hash", std::string(40, letter)},
                     {"version", "1"}});
    const Milliseconds time = std::chrono::steady_clock::now() - start;
    times.push_back(time.count());
    working.push_back((ThreadTime() - startWorking).count());
    state.SetIterationTime(std::chrono::duration<double>(time).count());
    std::this_thread::sleep_for(Frame);
  }
  Count(state, times, "");
  Count(state, working, "cpu_");
}
BENCHMARK(SaveInEveryFrame)->Iterations(Saves)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
