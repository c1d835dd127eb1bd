// How long a save of 30 KB holds the main thread. The budget is 2 ms.
#include <algorithm>
#include <thread>

#include <benchmark/benchmark.h>

#include "tests/support/PlatformTest.h"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr size_t SaveSize = 30'000;
constexpr int Saves = 600;
// The game saves at most once in a frame, so this is the hardest pace there is.
constexpr Milliseconds Frame(1000.0 / 60);

void SaveInEveryFrame(benchmark::State& state) {
  TestDevice device;
  const auto dataset = device->Sync().OpenOrCreateDataset("userdata");
  std::vector<double> times;
  for ([[maybe_unused]] auto pass : state) {
    // Every byte differs from the last save's, so that no page is spared.
    const char letter = static_cast<char>('a' + times.size() % 26);
    const auto start = std::chrono::steady_clock::now();
    dataset->PutAll({{"json", std::string(SaveSize + times.size(), letter)},
                     {"hash", std::string(40, letter)},
                     {"version", "1"}});
    const Milliseconds time = std::chrono::steady_clock::now() - start;
    times.push_back(time.count());
    state.SetIterationTime(std::chrono::duration<double>(time).count());
    std::this_thread::sleep_for(Frame);
  }
  std::ranges::sort(times);
  state.counters["medianMs"] = times[times.size() / 2];
  state.counters["p99Ms"] = times[times.size() * 99 / 100];
  state.counters["worstMs"] = times.back();
}
BENCHMARK(SaveInEveryFrame)->Iterations(Saves)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
