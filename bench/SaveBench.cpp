// How long a save of 30 KB holds the main thread. The budget is 2 ms. Beside the time on the clock,
// which a busy machine stretches whenever it lends the core to another process, the time that the
// thread itself spent working. Twice: the store alone, and the game's whole save, which writes a
// player's record as its text, hashes it and stores the three keys.
#include <algorithm>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <time.h>

#include "game/data/save/RecordJson.h"
#include "game/foundation/core/TextHash.h"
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

// A player well into the career: a horse in each of the eleven tiers, every region under way, the
// coats unlocked and, to bring the record's text to 30 KB, offer codes used.
MainRecord PlayerFarIn() {
  MainRecord record;
  record.user = UserRecord{};
  record.user->nickName = "Rider";
  record.user->cash = 1'234'567;
  record.user->premium = 420;
  record.user->unlockedHorseTextures = std::vector<std::string>{};
  for (int coat = 1; coat <= 32; ++coat) {
    record.user->unlockedHorseTextures->push_back(fmt::format("Horse_Premium_Coat{:02}", coat));
  }
  UserHorseManagerRecord horses{.activeHorseTier = 7, .horses = std::map<int, HorseRecord>{}};
  for (int tier = 1; tier <= 11; ++tier) {
    HorseRecord horse;
    horse.name = fmt::format("Copper Comet {}", tier);
    horse.jockeyname = "Mae Tolliver";
    horse.attr1 = horse.attr2 = horse.attr3 = horse.attr4 = 100.f * tier + 37.5f;
    horse.minAttr1 = horse.minAttr2 = horse.minAttr3 = horse.minAttr4 = 100.f * tier;
    horse.attr5 = 5;
    horse.number = tier;
    horse.jockeycolor = "Shirt_BlackYellow";
    horse.horsecolor = "Horse_Premium_Camo";
    horse.jockeyskin = "Skintone2";
    horse.mane = "Mane_Black";
    horse.tail = "Tail_Black";
    horse.breed = "hybrid";
    horse.tier = tier;
    horse.lifeStage = "ADULT";
    horse.bornDate = horse.adultDate = "2027-01-04 09:00:00Z";
    horse.hybridtextureone = "Horse_Brown";
    horse.hybridtexturetwo = "Horse_Premium_Camo";
    horse.hybridcolormodstring = "RGBA(1.000, 0.478, 0.478, 1.000)";
    horse.hybridblendamount = 0.65f;
    horse.upgradeLevelIndexes = std::map<std::string, int>{};
    for (int category = 1; category <= 7; ++category) {
      (*horse.upgradeLevelIndexes)[std::to_string(category)] = category;
    }
    (*horses.horses)[tier] = horse;
  }
  record.horseManagerRecord = horses;
  RegionDataManagerRecord regions{.currentRegionIdx = 7, .regions = std::map<int, RegionRecord>{}};
  for (const int region : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 101}) {
    (*regions.regions)[region] =
        RegionRecord{.index = region, .curIdxAmateur = 20, .curIdxMajor = 6};
  }
  record.regionDataManagerRecord = regions;
  record.user->usedCodes = std::vector<std::string>{};
  while (RecordJson::Write(record).size() < SaveSize) {
    record.user->usedCodes->push_back(
        fmt::format("SPRING-GALLOP-{:04}", record.user->usedCodes->size()));
  }
  return record;
}

void GameSaveInEveryFrame(benchmark::State& state) {
  TestDevice device;
  const auto dataset = device->Sync().OpenOrCreateDataset("userdata");
  MainRecord record = PlayerFarIn();
  std::vector<double> times;
  std::vector<double> working;
  size_t size = 0;
  for ([[maybe_unused]] auto pass : state) {
    record.user->cash = *record.user->cash + 1;
    const auto start = std::chrono::steady_clock::now();
    const Milliseconds startWorking = ThreadTime();
    std::string json = RecordJson::Write(record);
    std::string hash = TextHash({json});
    size = json.size();
    dataset->PutAll({{"json", std::move(json)}, {"hash", std::move(hash)}, {"version", "1"}});
    const Milliseconds time = std::chrono::steady_clock::now() - start;
    times.push_back(time.count());
    working.push_back((ThreadTime() - startWorking).count());
    state.SetIterationTime(std::chrono::duration<double>(time).count());
    std::this_thread::sleep_for(Frame);
  }
  Count(state, times, "");
  Count(state, working, "cpu_");
  state.counters["recordKB"] = static_cast<double>(size) / 1000;
}
BENCHMARK(GameSaveInEveryFrame)->Iterations(Saves)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
