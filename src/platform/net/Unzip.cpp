/*
 * Unpacks a zip archive held in memory into a folder, entry by entry. Unzip opens the archive,
 * then checks each entry's name and declared size before ReadEntry makes room for its contents.
 * Any failed check throws through Require and ends the work.
 */
#include "platform/net/Unzip.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <zip.h>

#include "engine/base/Files.h"
#include "platform/wire/FileDescriptor.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr int64_t MaxEntries = 20'000;
constexpr const char* Damaged = "the zip file is damaged";

void Require(bool holds, const char* problem) {
  if (!holds) throw std::runtime_error(problem);
}

// libzip reads straight from `bytes` without taking them over, so they must outlive the archive.
// It takes over the source only when opening succeeds, hence the release by hand.
Archive Open(std::string_view bytes) {
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  Archive archive(zip_open_from_source(source, ZIP_RDONLY, nullptr), zip_discard);
  if (!archive) zip_source_free(source);
  // libzip can take zero bytes for an archive without entries, so emptiness is tested apart.
  Require(archive && !bytes.empty(), Damaged);
  return archive;
}

// Compares whole path components: "a..b" passes, while "a/../b" is refused although it would end
// up inside.
bool StaysInside(const fs::path& name) {
  return name.is_relative() && std::count(name.begin(), name.end(), "..") == 0;
}

std::string ReadEntry(zip_t* archive, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
      zip_fopen_index(archive, entry.index, 0), zip_fclose);
  // Reading past the end is what checks the checksum, and shows a size that was understated.
  std::string bytes(entry.size, '\0');
  char beyond = 0;
  Require(file && zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
              zip_fread(file.get(), &beyond, 1) == 0,
          Damaged);
  return bytes;
}

}  // namespace

void Unzip(std::string_view bytes, const fs::path& folder, uint64_t maxSize) {
  const Archive archive = Open(bytes);
  const int64_t count = zip_get_num_entries(archive.get(), 0);
  Require(count <= MaxEntries, "the zip file has too many entries");
  fs::create_directories(folder);
  for (int64_t index = 0; index < count; ++index) {
    zip_stat_t entry;
    Require(zip_stat_index(archive.get(), index, 0, &entry) == 0, Damaged);
    const fs::path name = entry.name;
    Require(StaysInside(name), "an entry of the zip file leads out of its folder");
    // A name that ends in a slash is a folder's and has no contents to write.
    if (!name.has_filename()) continue;
    Require(entry.size <= maxSize, "the zip file is too large when unpacked");
    // What remains is the budget for later entries: of 100 bytes, an entry of 60 leaves 40, and
    // one of 50 then throws. The check above keeps this from wrapping below zero.
    maxSize -= entry.size;
    engine::WriteFile(folder / name, ReadEntry(archive.get(), entry));
    const FileDescriptor written(folder / name, O_RDONLY);
    written.Check(fsync(written.Number()));
  }
}

}  // namespace platform
