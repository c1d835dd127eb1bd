// The rules that choose between the device's copy of the save and the cloud's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/save/MainRecord.h"
#include "platform/cloud/Record.h"

namespace Stallory::Storage::SaveConflict {

struct Resolution {
  std::vector<platform::Record> chosen;  // One for each conflict.
  bool favorsRemote = false;             // In at least one of them.
};

// The circuit, major and championship races of all regions.
int64_t ProgressScore(const MainRecord& record);
// Nothing for a text that is absent or cannot be read.
std::optional<int64_t> ProgressScore(const std::optional<std::string>& json);

// The only side that can be read wins. Else the cloud does after a change of identity, else the
// device when it has more progress, and else each key goes by its sync counts.
Resolution Resolve(const std::vector<platform::SyncConflict>& conflicts, bool identityChanged);

}  // namespace Stallory::Storage::SaveConflict
