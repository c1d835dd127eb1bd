// What lies under content/ outside art/ is loaded as it is written, so the bake only copies it.
#pragma once

namespace bake {

class Bakery;

void AddCopyJobs(Bakery& bakery);

}  // namespace bake
