// The backend with 100,000 players on this week's boards. An answer has 20 ms. The times include
// the client's signing and parsing.
#include <benchmark/benchmark.h>

#include "services/Backend.h"
#include "services/Period.h"
#include "tests/services/TestClient.h"
#include "tests/support/Folders.h"
#include "tests/support/TempFolder.h"

namespace {

// Times board reads, score posts and the first read after a week ends. Each benchmark builds its
// own CrowdedBackend before its timed loop, so filling the database is not measured.
constexpr int Players = 100'000;
// The rest of the crowd, written in one go: their own posts would take minutes.
constexpr std::string_view AddCrowd = R"(
  WITH RECURSIVE crowd (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM crowd WHERE n < ?)
  INSERT INTO scores
  SELECT 'player-' || n, period, shard, region, '1-' || (n / 50 + 1), n * 7919 % 1000003, country,
    json_object('nickName', 'Player ' || n, 'horseColor', 'Chestnut', 'jockeyColor', 'Blue',
                'horseColorMod', '', 'tier', 1, 'profilePicUrl', 'https://pictures.test/' || n),
    FALSE
  FROM crowd, scores
)";

struct CrowdedBackend {
  CrowdedBackend() {
    player.Post(1);
    // The insert copies period, shard, region and country from the row just posted, so the post
    // must come first. One row joined with n = 1 to 99,999 makes 100,000 with the player's own.
    platform::Database(folder / services::Backend::DatabaseName, "").Run(AddCrowd, {Players - 1});
    if (player.Boards().at(0).at("entries").size() < 2) throw std::logic_error("no crowd");
  }

  // Declaration order matters: the backend needs the folder's path and the client the backend's
  // handler, and destruction runs in reverse.
  TempFolder folder;
  services::Backend backend{{folder.Path(), BakedFolder(), platform::Deployment(BakedFolder())}};
  TestClient player{backend.Handler()};
};

void GetLeaderboards(benchmark::State& state) {
  const CrowdedBackend crowded;
  for ([[maybe_unused]] auto step : state) crowded.player.Boards();
}

void PostScore(benchmark::State& state) {
  const CrowdedBackend crowded;
  for ([[maybe_unused]] auto step : state) crowded.player.Post(1000);
}

void FirstAnswerOfANewWeek(benchmark::State& state) {
  CrowdedBackend crowded;
  // Moved only after the crowd is stored, which leaves those scores in the week that ended.
  engine::Clock::MakeVirtual(services::Period::At(engine::Clock::Now()).End());
  crowded.player.Refresh();
  for ([[maybe_unused]] auto step : state) crowded.player.Boards();
  engine::Clock::MakeReal();
}

BENCHMARK(GetLeaderboards)->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK(PostScore)->Unit(benchmark::kMillisecond)->Iterations(500);
// One iteration, since a second read would no longer be the week's first.
BENCHMARK(FirstAnswerOfANewWeek)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
