// Each entry of art/horse/models.json becomes Models/NAME.glb.
#pragma once

namespace bake {

class Bakery;

void AddHorseJobs(Bakery& bakery);

}  // namespace bake
