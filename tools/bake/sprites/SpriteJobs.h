// Each folder of art/sprites/ becomes an atlas, and each folder of art/pictures/ a folder of
// textures under Pictures/. The countries' flags, from Debian's package, become the atlas "Flags".
#pragma once

#include <string>

namespace bake {

class Bakery;
class Job;

void AddSpriteJobs(Bakery& bakery);
// Makes a PNG under `to` of each picture under `from`.
void BakePictures(Job& job, const std::string& from, const std::string& to);

}  // namespace bake
