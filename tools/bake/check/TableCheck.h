// Reads the static tables as the game will.
#pragma once

#include <memory>

struct StaticGameData;

namespace bake {

// Logs an error for each faulty line. It leaves none of the game's catalogues behind.
void CheckTables(const std::shared_ptr<const StaticGameData>& tables);

}  // namespace bake
