/*
 * Replaces files by way of a second file beside them, and moves damaged ones out of the way under
 * a numbered name.
 */
#include "platform/wire/SafeFiles.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "platform/wire/FileDescriptor.h"

namespace platform {

namespace fs = std::filesystem;

void ReplaceFile(const fs::path& file, std::string_view bytes) {
  const fs::path aside = file.string() + ".new";
  // A leftover from an interrupted run would make O_EXCL fail below.
  fs::remove(aside);
  try {
    const FileDescriptor output(aside, O_WRONLY | O_CREAT | O_EXCL);
    while (!bytes.empty()) {
      // A write may take only part: if 4096 of 10000 bytes go out, the loop continues with the
      // remaining 5904.
      bytes.remove_prefix(output.Check(write(output.Number(), bytes.data(), bytes.size())));
    }
    // Must precede the rename, or the name could point to contents not yet on the disk.
    output.Check(fsync(output.Number()));
    fs::rename(aside, file);
  } catch (const std::system_error&) {
    std::error_code ignored;
    fs::remove(aside, ignored);
    throw;
  }
  // The new name is on the disk only once its folder is.
  const FileDescriptor folder(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY);
  folder.Check(fsync(folder.Number()));
}

fs::path SetAside(const fs::path& file, std::string_view problem) {
  fs::path aside;
  // With "-1" and "-2" taken, this ends at "-3".
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  fs::rename(file, aside);
  engine::Log::Error(fmt::format("{} is damaged ({}) and has been set aside as {}", file.string(),
                                 problem, aside.filename().string()));
  return aside;
}

}  // namespace platform
