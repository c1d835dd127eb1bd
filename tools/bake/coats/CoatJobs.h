// Paints what dresses a horse and its jockey, from art/coats/: coats, hair, silks, saddle cloths
// and blankets, and the head icons and swatches that stand for them in the UI.
#pragma once

namespace bake {

class Bakery;

void AddCoatJobs(Bakery& bakery);

}  // namespace bake
