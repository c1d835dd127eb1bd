// The recipe for skies: content/art/skies/NAME.json becomes Environment/Skies/NAME.png.
#pragma once

namespace bake {

class Bakery;

void AddSkyJobs(Bakery& bakery);

}  // namespace bake
