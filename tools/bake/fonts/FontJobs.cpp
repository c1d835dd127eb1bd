#include "bake/fonts/FontJobs.h"

#include <stdexcept>

#include <brotli/encode.h>

#include "bake/core/Bakery.h"
#include "engine/base/Files.h"

namespace bake {
namespace {

const std::filesystem::path FontList = "art/fonts.json";
const std::filesystem::path SystemFonts = "/usr/share/fonts/truetype";

}  // namespace

void AddFontJobs(Bakery& bakery) {
  const auto list = engine::JsonView::Parse(engine::ReadFile(bakery.Sources() / FontList),
                                            ("content" / FontList).string());
  // One job a face, since the two large ones take some seconds each to pack.
  for (const auto& [package, files] : list.Members()) {
    for (const std::filesystem::path file : files.AsList<std::string>()) {
      const std::string name = file.filename().string();
      bakery.Add("fonts/" + name, {"fonts"}, [file, name](Job& job) {
        job.Write("Fonts/" + name + ".br", Packed(job.Read(SystemFonts / file)));
      });
    }
  }
}

std::string Packed(std::string_view bytes) {
  // Next to Brotli's best, which would take twice as long for a twentieth less; with its widest
  // window and its model of font files.
  constexpr int Quality = BROTLI_MAX_QUALITY - 1;
  size_t size = BrotliEncoderMaxCompressedSize(bytes.size());
  std::string packed(size, '\0');
  if (size == 0 ||
      !BrotliEncoderCompress(Quality, BROTLI_MAX_WINDOW_BITS, BROTLI_MODE_FONT, bytes.size(),
                             reinterpret_cast<const uint8_t*>(bytes.data()), &size,
                             reinterpret_cast<uint8_t*>(packed.data()))) {
    throw std::runtime_error("the font cannot be packed");
  }
  packed.resize(size);
  return packed;
}

}  // namespace bake
