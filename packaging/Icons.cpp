// stallory-icons SVG FOLDER: draws the game's icon at each size of the desktop's icon theme, as
// FOLDER/hicolor/SIZExSIZE/apps/stallory.png.
#include <array>

#include <fmt/format.h>

#include "bake/svg/Svg.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "Usage: {} ICON.svg FOLDER\n", argv[0]);
    return 2;
  }
  constexpr std::array Sizes{16, 24, 32, 48, 64, 128, 256, 512};
  try {
    const std::string svg = engine::ReadFile(argv[1]);
    // The first drawing, made without a scale, is kept only for its width in pixels. At a width of
    // 128, the 16 icon is then drawn at 0.125 and the 512 one at 4.
    const int natural = bake::RenderSvg(svg, argv[1]).Width();
    for (const int size : Sizes) {
      // The scale comes from the width alone, so the drawing must be square for its height to
      // match too.
      const engine::Image icon =
          bake::RenderSvg(svg, argv[1], static_cast<float>(size) / static_cast<float>(natural));
      engine::WriteFile(fmt::format("{}/hicolor/{}x{}/apps/stallory.png", argv[2], size, size),
                        icon.EncodePng());
    }
    return 0;
  } catch (const std::exception& error) {
    engine::Log::Error(error.what());
    return 1;
  }
}
