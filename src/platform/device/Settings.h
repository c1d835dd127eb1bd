// The stored settings: integers and texts by key. Changes reach the disk by themselves, in the
// background, from the next frame on.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/device/ValueFile.h"

namespace platform {

class Tasks;

class Settings {
 public:
  Settings(const DataFolder& folder, Tasks& tasks);
  ~Settings();

  bool Has(std::string_view key) const { return _values.contains(key); }
  // A value of the other kind counts as absent.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  // A set of texts, kept as a JSON list under one key. A damaged list reads as empty and is logged;
  // an empty set takes the key away.
  std::set<std::string> GetStringSet(std::string_view key) const;
  void SetStringSet(std::string_view key, const std::set<std::string>& values);
  void Delete(std::string_view key);
  void DeleteAll();

  // Writes the changes now and waits for the disk. A failure is logged; the values stay, and are
  // written with the next change.
  void Save();
  // Starts to write the changes. The platform calls it in each frame.
  void SaveInBackground();

 private:
  class Writer;

  void Set(std::string_view key, ValueFile::Values::mapped_type value);

  Tasks& _tasks;
  ValueFile::Values _values;
  std::shared_ptr<Writer> _writer;
  uint64_t _version = 0;
  uint64_t _versionHandedOver = 0;
};

}  // namespace platform
