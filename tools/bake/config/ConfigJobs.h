// Merges the remote configuration's documents into the copy that is built into the game, so that
// each value is written once.
#pragma once

namespace bake {

class Bakery;

void AddConfigJobs(Bakery& bakery);

}  // namespace bake
