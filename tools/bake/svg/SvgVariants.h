// One SVG source can stand for many pictures. It then holds ${placeholders}, and a JSON file of the
// same name beside it says what fills them:
//
//   { "name": "Button${colour}${size}", "axes": [[{"colour": "Brass"}, ...], [{"size": "Big"},
//   ...]] }
//
// There is a picture for each way of taking one entry from every axis.
#pragma once

#include <string>
#include <vector>

#include "bake/core/Job.h"

namespace bake {

struct SvgVariant {
  std::string name;
  std::string file;  // For errors.
  std::string svg;
};

// The pictures of every SVG under a folder of content/. A name is the file's path from that folder
// without its extension, or what the JSON makes of the last part of that.
std::vector<SvgVariant> ReadSvgFolder(Job& job, const std::filesystem::path& folder);

// An attribute of the outermost element as a list of numbers; empty when it is not there.
std::vector<float> RootAttribute(const SvgVariant& picture, std::string_view attribute);

}  // namespace bake
