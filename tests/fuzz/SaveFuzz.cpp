// Any text is either refused with a ReadError or is a save that the profile can take in, and that
// comes through being stored and read again unchanged.
#include <cstdint>
#include <cstdlib>

#include "game/data/player/User.h"
#include "game/data/save/RecordJson.h"
#include "game/data/save/SaveConflict.h"

namespace {

void RequireStable(const MainRecord& record) {
  // The first pass may still turn -0 into 0.
  const std::string stored = RecordJson::Write(RecordJson::Read(RecordJson::Write(record)));
  if (RecordJson::Write(RecordJson::Read(stored)) != stored) std::abort();
}

std::optional<MainRecord> TryRead(std::string_view text) try {
  return RecordJson::Read(text);
} catch (const RecordJson::ReadError&) {
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<MainRecord> record = TryRead({reinterpret_cast<const char*>(data), size});
  if (!record) return 0;
  RequireStable(*record);
  Stallory::Storage::SaveConflict::ProgressScore(*record);

  User user;
  user.ReadRecord(*record);
  user.nickName();
  user.AwardItemUseCounts();
  user.WriteRecord(*record);
  RequireStable(*record);
  return 0;
}
