// Each folder of art/sprites/ becomes an atlas, and each folder of art/pictures/ a folder of
// textures under Pictures/. The countries' flags, from Debian's package, become the atlas "Flags".
#pragma once

namespace bake {

class Bakery;

void AddSpriteJobs(Bakery& bakery);

}  // namespace bake
