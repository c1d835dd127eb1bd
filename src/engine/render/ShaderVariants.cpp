/*
 * Reads the list of shader variants from JSON, and asks the current SceneRenderer whether it has
 * compiled them all or has it do so.
 */
#include "engine/render/ShaderVariants.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/render/GlContext.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

std::shared_ptr<ShaderVariants> ShaderVariants::Decode(std::string_view bytes,
                                                       const std::string& file) {
  auto variants = std::make_shared<ShaderVariants>();
  for (const auto& [shader, lines] : JsonView::Parse(bytes, file).Members()) {
    if (!Assets::HasFile("Shaders/" + shader + ".glsl")) lines.Fail("there is no such shader");
    for (const std::string& line : lines.AsList<std::string>()) {
      std::vector<std::string> keywords = Split(line, ' ');
      // Doubled spaces leave empty pieces, which would count as keywords. An empty line stands for
      // the shader without keywords.
      std::erase(keywords, "");
      variants->all.insert({shader, {keywords.begin(), keywords.end()}});
    }
  }
  return variants;
}

bool ShaderVariants::IsWarmedUp() const {
  const std::set<ShaderVariant> compiled = SceneRenderer::Current().CompiledVariants();
  // Both sides must be sorted alike, as sets are. An empty list counts as warmed up.
  return std::includes(compiled.begin(), compiled.end(), all.begin(), all.end());
}

void ShaderVariants::WarmUp() const {
  if (GlContext::Serial() != 0) SceneRenderer::Current().WarmUp(all);
}

}  // namespace engine
