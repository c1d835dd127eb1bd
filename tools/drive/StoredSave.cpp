/*
 * Writes a save record straight into a data folder, in the form in which the game's own storage
 * keeps it, and reads the save back through the running platform. Installing therefore belongs
 * before the game starts, while Read and Expect need a current platform.
 */
#include "drive/StoredSave.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/Arguments.h"
#include "engine/base/Files.h"
#include "game/data/save/CognitoStorageStrategy.h"
#include "platform/Platform.h"
#include "platform/cloud/RecordStore.h"
#include "platform/desktop/FolderLock.h"

namespace drive::StoredSave {
namespace {

using engine::Json;
using Store = Stallory::Storage::CognitoStorageStrategy;

}  // namespace

void Install(const std::filesystem::path& file, const std::filesystem::path& dataFolder) {
  InstallRecord(engine::ReadFile(file), dataFolder);
}

// The lock is taken before the look for an old save and held until the new one is in. An existing
// save is never overwritten.
void InstallRecord(const std::string& text, const std::filesystem::path& dataFolder) {
  const platform::DataFolder folder(dataFolder);
  const platform::FolderLock lock(folder);
  platform::RecordStore store(folder);
  if (store.Find(Store::DataSetName, Store::JsonKey))
    throw Failure("a save record needs a data folder with no save");
  // The hash is taken of the very text that is stored, so the two must change together.
  store.Put(Store::DataSetName, {{Store::JsonKey, text},
                                 {Store::HashKey, Store::ComputeHash(text)},
                                 {Store::VersionKey, Store::Version}});
}

Json Read() {
  const auto text =
      platform::Current().Sync().OpenOrCreateDataset(Store::DataSetName)->Get(Store::JsonKey);
  if (!text) throw Failure("nothing has been saved");
  Json record = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (record.is_discarded()) throw Failure("the stored save is not JSON");
  return record;
}

// The pointer is a JSON pointer and the other text a JSON value: "/user/cash" with "5000" passes
// if the save holds that number, while "\"5000\"" is a string and does not match.
void Expect(const std::string& pointer, const std::string& json) {
  const Json record = Read();
  const Json::json_pointer place(pointer);
  if (!record.contains(place)) throw Failure(fmt::format("the save has no {}", pointer));
  // The order of an object's keys does not count.
  if (nlohmann::json(record.at(place)) != nlohmann::json::parse(json)) {
    throw Failure(fmt::format("{} is {}", pointer, record.at(place).dump()));
  }
}

}  // namespace drive::StoredSave
