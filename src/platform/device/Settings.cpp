/*
 * Keeps the settings in memory and writes whole snapshots of them, each with a version number that
 * grows with every change. Save writes on the calling thread and SaveInBackground through Tasks;
 * both go through one shared Writer, which puts them in order.
 */
#include "platform/device/Settings.h"

#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "platform/Tasks.h"

namespace platform {
namespace {

constexpr std::string_view FileName = "settings.json";

// Null both for a missing key and for a value of another type.
template <class T>
const T* Find(const ValueFile::Values& values, std::string_view key) {
  const auto entry = values.find(key);
  return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

// Both threads write through it, so that older values never replace newer ones.
class Settings::Writer {
 public:
  explicit Writer(DataFolder folder) : _folder(std::move(folder)) {}

  void Write(const ValueFile::Values& values, uint64_t version) {
    const std::scoped_lock lock(_mutex);
    // If Save has stored version 5 before a background task arrives with version 4, the older one
    // is dropped. Version 0, with nothing changed since loading, is not written either.
    if (version <= _written) return;
    engine::Log::Guard("storing the settings", [&] {
      ValueFile::Write(_folder, FileName, values);
      // Reached only when the write did not throw, so a failed version does not count as written.
      _written = version;
    });
  }

 private:
  DataFolder _folder;
  std::mutex _mutex;
  uint64_t _written = 0;
};

Settings::Settings(const DataFolder& folder, Tasks& tasks)
    : _tasks(tasks),
      _values(ValueFile::Read(folder, FileName)),
      _writer(std::make_shared<Writer>(folder)) {}

Settings::~Settings() { Save(); }

int Settings::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(_values, key);
  return value ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(_values, key);
  return value ? *value : std::string(fallback);
}

void Settings::Set(std::string_view key, ValueFile::Values::mapped_type value) {
  const auto [entry, isNew] = _values.emplace(key, value);
  // Setting an equal value leaves the version alone and causes no write.
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  ++_version;
}

// erase returns 0 or 1, so removing an absent key is no change.
void Settings::Delete(std::string_view key) { _version += _values.erase(std::string(key)); }

void Settings::DeleteAll() {
  _values.clear();
  ++_version;
}

void Settings::Save() {
  _versionHandedOver = _version;
  _writer->Write(_values, _version);
}

void Settings::SaveInBackground() {
  // The exchange marks this version as handed over and compares the previous mark, so a frame
  // without changes copies nothing.
  if (std::exchange(_versionHandedOver, _version) == _version) return;
  // The task owns a copy of the values and a share of the writer, so it needs nothing of this
  // object while it runs.
  _tasks.Run(
      [writer = _writer, values = _values, version = _version] { writer->Write(values, version); });
}

std::set<std::string> Settings::GetStringSet(std::string_view key) const {
  std::set<std::string> values;
  try {
    for (const auto& value : nlohmann::json::parse(GetString(key, "[]")))
      values.insert(value.get<std::string>());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("The stored list ") + std::string(key) +
                       " could not be read: " + e.what());
    // Drops the texts read before the bad entry as well.
    return {};
  }
  return values;
}

void Settings::SetStringSet(std::string_view key, const std::set<std::string>& values) {
  if (values.empty()) return Delete(key);
  SetString(key, nlohmann::json(values).dump());
}

}  // namespace platform
