// One piece of the bake at work. It reads its sources and writes its results through this class,
// which remembers both, so the job runs again only when one of them has changed.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Image.h"
#include "engine/base/JsonView.h"

namespace bake {

class Job {
 public:
  Job(std::filesystem::path sources, std::filesystem::path output)
      : _sources(std::move(sources)), _output(std::move(output)) {}

  // Paths are relative to content/, or absolute for what a system package provides.
  std::string Read(const std::filesystem::path& file);
  engine::JsonView ReadJson(const std::filesystem::path& file);
  // The files under a folder, relative to it and sorted. One more or one fewer is a change.
  std::vector<std::string> List(const std::filesystem::path& folder);

  // Paths are relative to the folder of baked content.
  void Write(const std::string& file, std::string_view bytes);
  void WritePng(const std::string& file, const engine::Image& image);

  // What was read, each with its fingerprint at that time.
  const std::map<std::string, std::string>& Inputs() const { return _inputs; }
  const std::vector<std::string>& Outputs() const { return _outputs; }

  // Changes when a file's bytes or a folder's list of files do.
  static std::string Fingerprint(const std::filesystem::path& path);

 private:
  void Remember(const std::filesystem::path& path);

  std::filesystem::path _sources;
  std::filesystem::path _output;
  std::map<std::string, std::string> _inputs;
  std::vector<std::string> _outputs;
};

}  // namespace bake
