// The recipes for places and props: content/art/places/NAME.json becomes Models/Places/NAME.glb.
#pragma once

namespace bake {

class Bakery;

void AddSceneryJobs(Bakery& bakery);

}  // namespace bake
