// Where a test finds the repository and the baked content. Tests run from build/PRESET/bin.
#pragma once

#include "engine/base/Files.h"

inline std::filesystem::path ProjectFolder() {
  return engine::ProgramFolder().parent_path().parent_path().parent_path();
}

inline std::filesystem::path BakedFolder() {
  return engine::ProgramFolder().parent_path() / "content";
}
