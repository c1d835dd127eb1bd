/*
 * Resolves a job's paths, passes its reading and writing on to the engine's file functions, and
 * notes inputs before they are read and outputs after they are written.
 */
#include "bake/core/Job.h"

#include <fmt/format.h>

#include "engine/base/Files.h"

namespace bake {

namespace fs = std::filesystem;

std::string Job::Read(const fs::path& file) {
  Remember(file);
  return engine::ReadFile(_sources / file);
}

engine::JsonView Job::ReadJson(const fs::path& file) {
  return engine::JsonView::Parse(Read(file), ("content" / file).string());
}

std::vector<std::string> Job::List(const fs::path& folder) {
  Remember(folder);
  return engine::ListFiles(_sources / folder);
}

void Job::Write(const std::string& file, std::string_view bytes) {
  engine::WriteFile(_output / file, bytes);
  _outputs.push_back(file);
}

void Job::WritePng(const std::string& file, const engine::Image& image) {
  Write(file, image.EncodePng());
}

std::string Job::Fingerprint(const fs::path& path) {
  // A folder counts by the names in it, not by their contents. The word for a missing file cannot
  // equal a hash, as it is not hexadecimal.
  const auto bytes = fs::is_directory(path)
                         ? fmt::to_string(fmt::join(engine::ListFiles(path), "\n"))
                         : engine::TryReadFile(path);
  return bytes ? fmt::format("{:x}", std::hash<std::string>{}(*bytes)) : "missing";
}

void Job::Remember(const fs::path& path) {
  // The first fingerprint stays, so a file that changes while the job runs still differs from it
  // afterwards.
  if (!_inputs.contains(path.string())) _inputs[path.string()] = Fingerprint(_sources / path);
}

}  // namespace bake
