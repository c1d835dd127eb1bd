/*
 * Makes a folder with a unique name under the system's temporary folder, and deletes it with its
 * content on destruction.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/base/Files.h"

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "stallory-test-XXXXXX";
  // mkdtemp writes the chosen name over the X's in place, so `pattern` then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  _path = pattern;
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports failures without throwing, as a destructor must not
  // throw.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

void TempFolder::Write(const std::filesystem::path& name, std::string_view bytes) const {
  engine::WriteFile(_path / name, bytes);
}
