// A place where the save record is kept.
#pragma once

#include <optional>

#include "game/data/save/MainRecord.h"

namespace Stallory::Storage {

class StorageStrategy {
 public:
  virtual ~StorageStrategy() = default;

  // False when there was no room for it.
  virtual bool SaveData(const MainRecord& record) = 0;
  virtual void SynchronizeData() = 0;
  // Nothing before the first save. Throws when the stored record cannot be read.
  virtual std::optional<MainRecord> LoadData() = 0;
  virtual void DeleteData() = 0;
};

}  // namespace Stallory::Storage
