// Makes a zip file in memory. A test program that uses it links libzip.
#pragma once

#include <map>
#include <string>

#include <zip.h>

#include "engine/base/Files.h"
#include "tests/support/TempFolder.h"

inline std::string Zip(const std::map<std::string, std::string>& entries) {
  const TempFolder folder;
  zip_t* archive = zip_open((folder / "a.zip").c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    zip_set_file_compression(archive, zip_file_add(archive, name.c_str(), source, 0), ZIP_CM_STORE,
                             0);
  }
  zip_close(archive);
  return engine::ReadFile(folder / "a.zip");
}
