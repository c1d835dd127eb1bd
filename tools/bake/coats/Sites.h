// Places strewn evenly but irregularly over the horse, closer together where its grain is fine.
// Spots, cells, motifs and stripes all grow from them.
#pragma once

#include <span>
#include <vector>

#include "bake/coats/Anatomy.h"

namespace bake::coats {

class Sites {
 public:
  // A site is known to every place within this many of its spacings.
  static constexpr float Reach = 1.8f;

  struct Site {
    engine::Vec2 place;
    Anatomy::Grain grain;
    float spacing;
    // Two random numbers from 0 to 1.
    float pick;
    float build;
  };

  Sites(const Anatomy& anatomy, float spacing, uint32_t seed);

  const std::vector<Site>& All() const { return _sites; }
  // Indices into All.
  std::span<const uint32_t> Near(engine::Vec2 point) const { return _cells[Index(CellOf(point))]; }

 private:
  engine::Int2 CellOf(engine::Vec2 point) const;
  size_t Index(engine::Int2 cell) const { return cell.y * _count.x + cell.x; }
  void Add(const Site& site);

  engine::Vec2 _corner;
  float _cellSize;
  engine::Int2 _count;
  std::vector<Site> _sites;
  std::vector<std::vector<uint32_t>> _cells;
};

}  // namespace bake::coats
