// Copies the font files that art/fonts.json lists from Debian's packages to Fonts/.
#pragma once

namespace bake {

class Bakery;

void AddFontJobs(Bakery& bakery);

}  // namespace bake
