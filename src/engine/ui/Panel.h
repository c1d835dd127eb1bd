// A group of widgets that is drawn as one: depths within it count only among themselves, and the
// panel's own depth places the whole among its neighbours. It can clip them to its rectangle.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Panel : public Widget {
 public:
  static void Describe(Schema<Panel>& schema);

  bool Clips() const { return _clips; }

 private:
  bool _clips = false;
};

}  // namespace engine
