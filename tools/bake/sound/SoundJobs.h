// Each file of art/sounds/ describes sounds by name; each of them becomes a clip under Audio/.
#pragma once

namespace bake {

class Bakery;

void AddSoundJobs(Bakery& bakery);

}  // namespace bake
