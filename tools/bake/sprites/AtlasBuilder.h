// Packs sprites into one texture, Atlases/NAME.png, and lists them in Atlases/NAME.json.
#pragma once

#include <string>
#include <vector>

#include "bake/core/Job.h"
#include "bake/svg/SvgVariants.h"

namespace bake {

class AtlasBuilder {
 public:
  // `border` is left, top, right and bottom, in UI units.
  void Add(std::string name, engine::Image image, float pixelsPerUnit, engine::Vec4 border = {});
  // The SVG's own size is the sprite's, in UI units. Its outermost element may say
  // data-border="left top right bottom" and data-density="pixels per unit".
  void Add(const SvgVariant& picture);

  // For pictures that are drawn at many sizes, mostly below their own: the game then loads the
  // halved copies by the size at which each is drawn, not by the screen's alone.
  void ChooseCopyByDrawnSize() { _isByDrawnSize = true; }

  void Write(Job& job, const std::string& atlas) const;

 private:
  struct Entry {
    std::string name;
    engine::Image image;
    float pixelsPerUnit;
    engine::Vec4 border;
  };

  std::vector<Entry> _entries;
  bool _isByDrawnSize = false;
};

}  // namespace bake
