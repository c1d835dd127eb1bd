// Packs the font files that art/fonts.json lists from Debian's packages into Fonts/, with Brotli:
// the faces for Chinese and Japanese would otherwise be the largest files of the game.
#pragma once

#include <string>
#include <string_view>

namespace bake {

class Bakery;

void AddFontJobs(Bakery& bakery);

// The bytes as a ".br" file, which engine::Unpacked reads.
std::string Packed(std::string_view bytes);

}  // namespace bake
