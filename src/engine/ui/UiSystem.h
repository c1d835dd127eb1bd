// Runs the UI: hands it the input, has it laid out, and draws it. It does next to nothing in a
// frame in which nothing changes.
#pragma once

#include <vector>

#include "engine/scene/System.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiBatcher.h"
#include "engine/ui/WidgetTree.h"

namespace engine {

class TextField;
class UiRoot;

class UiSystem : public System {
 public:
  UiSystem();
  static UiSystem& Current();

  void AddRoot(UiRoot& root);
  Ref<UiRoot> FirstRoot() const;

  // Widgets say what has changed: only how they look, a size too, or their order.
  void NoteLookChange() { _isPictureStale = true; }
  void NoteLayoutChange() { _isLayoutStale = _isPictureStale = true; }
  void NoteOrderChange() { _structureVersion.reset(); }

  // The widgets as they stand now. Good until something in the world changes.
  const WidgetTree& Tree();
  const PointerRouter& Pointer() const { return _pointer; }

  Ref<TextField> Focus() const { return _focus; }
  void SetFocus(Ref<TextField> field);

 private:
  void BeginFrame() override;
  void Settle() override;
  void Draw(const Surface& surface) override;
  void RefreshTree();
  void Batch();

  std::vector<Ref<UiRoot>> _roots;
  WidgetTree _tree;
  PointerRouter _pointer;
  Ref<TextField> _focus;
  UiBatcher _batcher;
  std::optional<uint64_t> _structureVersion;
  Int2 _screenSize{0};
  bool _isLayoutStale = true;
  bool _isPictureStale = true;
};

}  // namespace engine
