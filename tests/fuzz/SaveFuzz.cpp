// Any text is either refused with a ReadError, or is a save that everything saved can take in, and
// that comes through being stored and read again unchanged.
#include <cstdint>
#include <cstdlib>

#include "engine/assets/Assets.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/player/User.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/RecordJson.h"
#include "game/data/save/SaveConflict.h"
#include "game/data/static/GameData.h"
#include "game/data/static/HorseTypeManager.h"
#include "game/stable/training/FoalTrainer.h"
#include "game/stable/upgrades/UpgradeManager.h"
#include "tests/support/Folders.h"

namespace {

// Only a ReadError counts as a refusal. Any other exception leaves the function and is reported by
// the fuzzer as a crash.
std::optional<MainRecord> TryRead(std::string_view text) try {
  return RecordJson::Read(text);
} catch (const RecordJson::ReadError&) {
  return std::nullopt;
}

void RequireStable(const MainRecord& record) {
  // The first pass may still turn -0 into 0.
  const std::string stored = RecordJson::Write(RecordJson::Read(RecordJson::Write(record)));
  // Compares the texts of two further passes, so a value that changes each time it is stored ends
  // the run.
  if (RecordJson::Write(RecordJson::Read(stored)) != stored) std::abort();
}

// Every writer reads the record before the first one writes, in the order of the arguments. The
// result starts out empty, so it holds only what the writers put there.
MainRecord PassThrough(const MainRecord& record, auto&... writers) {
  MainRecord written;
  (writers.ReadRecord(record), ...);
  (writers.WriteRecord(written), ...);
  return written;
}

}  // namespace

// Called once by libFuzzer before the inputs. The assets are mounted first because the static data
// is loaded from them, and the upgrades take their table from that data.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Assets::Mount(BakedFolder());
  GameData::Initialize(Assets::Get<StaticGameData>(StaticGameData::AssetPath));
  UpgradeManager::Initialize(GameData::GetUpgradeData());
  HorseTypeManager::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<MainRecord> record = TryRead({reinterpret_cast<const char*>(data), size});
  if (!record) return 0;
  RequireStable(*record);
  Stallory::Storage::SaveConflict::ProgressScore(*record);

  // A fixed seed makes an input that fails fail again when it is replayed.
  Random::Seed(1);
  RegionDataManager::Instance = std::make_shared<RegionDataManager>("");
  UserHorseManager::Instance = std::make_shared<UserHorseManager>();
  User user;
  FoalTrainer trainer;
  trainer.LoadActivityData();
  // What the managers write after taking in the record must be as stable as the record itself.
  RequireStable(PassThrough(*record, *RegionDataManager::Instance, user,
                            *UserHorseManager::Instance, *UpgradeManager::Instance, trainer));
  // The results are dropped; the calls only have to survive whatever the save contained.
  user.nickName();
  user.AwardItemUseCounts();
  return 0;
}
