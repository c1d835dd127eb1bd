#include "drive/StoredSave.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/Arguments.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "platform/Platform.h"
#include "platform/cloud/RecordStore.h"
#include "platform/desktop/FolderLock.h"
#include "platform/wire/Digest.h"

namespace drive::StoredSave {
namespace {

using engine::Json;

constexpr const char* DatasetName = "userdata";
constexpr const char* RecordKey = "json";

size_t Utf16Length(std::string_view text) {
  size_t length = 0;
  for (const unsigned char byte : text) length += byte >= 0xF0 ? 2 : (byte & 0xC0) != 0x80;
  return length;
}

std::string HashOf(const std::string& text) {
  return engine::ToUpperAscii(
      platform::ToHex(platform::Sha1(text + std::to_string(Utf16Length(text)))));
}

}  // namespace

void Install(const std::filesystem::path& file, const std::filesystem::path& dataFolder) {
  const std::string text = engine::ReadFile(file);
  const platform::DataFolder folder(dataFolder);
  const platform::FolderLock lock(folder);
  platform::RecordStore store(folder);
  if (store.Find(DatasetName, RecordKey)) throw Failure("--save needs a data folder with no save");
  store.Put(DatasetName, {{RecordKey, text}, {"hash", HashOf(text)}, {"version", "1"}});
}

Json Read() {
  const auto text = platform::Current().Sync().OpenOrCreateDataset(DatasetName)->Get(RecordKey);
  if (!text) throw Failure("nothing has been saved");
  Json record = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (record.is_discarded()) throw Failure("the stored save is not JSON");
  return record;
}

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
