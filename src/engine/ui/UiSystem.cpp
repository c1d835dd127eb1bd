/*
 * Drives the UI through a frame: BeginFrame passes input to the pointer router and the focused
 * field, Settle arranges the layouts, and Draw batches the widgets again if the picture is stale.
 * Stale flags and the structure version decide what is redone, and changes reach them through the
 * Note methods. The tree is rebuilt on demand, so input already sees the current structure before
 * the frame is laid out.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/World.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiRoot.h"

namespace engine {
namespace {

// A table sizes itself from its children, which an anchor above it may then follow.
constexpr int MaxLayoutPasses = 4;

// Text is drawn at the screen's own density, and finer only when it is blown up well beyond that;
// so a punch or a popup's opening needs no new glyphs.
float DensityFor(float actual, float usual) {
  // With a usual density of 2, an actual 2.6 still gives 2, while 3 gives 4; the most is 6.
  constexpr float Tolerated = 1.35f;
  constexpr float Finest = 3;
  return actual > usual * Tolerated ? usual * std::min(std::ceil(actual / usual), Finest) : usual;
}

void ToPixels(const WidgetTree::Node& node, UiMesh& mesh) {
  const Mat4& world = node.widget->GetObject().WorldMatrix();
  const float pixelsPerWorldUnit = static_cast<float>(Screen::Size().y) / 2;
  // The first two columns of the matrix are the object's axes in the world, so its rotation and
  // scale carry over to the vertices.
  const Vec2 right = Vec2(world[0]) * pixelsPerWorldUnit;
  const Vec2 up = Vec2(world[1]) * pixelsPerWorldUnit;
  // On a whole pixel, where text and edges are sharp.
  const Vec2 origin = glm::round(UiRoot::WorldToPixels(world[3]) + node.offset);

  mesh = node.widget->Mesh(DensityFor(glm::length(up), UiRoot::PixelsPerUnit()));
  // A faded widget has to be blended even when its own material is opaque.
  mesh.material.isOpaque &= node.tint.a >= 1;
  for (UiVertex& vertex : mesh.vertices) {
    vertex.position = origin + right * vertex.position.x + up * vertex.position.y;
    if (node.tint != Colors::White)
      vertex.color = (Color::FromPixel(vertex.color) * node.tint).ToPixel();
  }
  // The clip is in pixels, so the cut comes after the vertices have been moved there.
  mesh.CutTo(node.clip);
}

}  // namespace

UiSystem::UiSystem()
    : System(Order::Ui), _pointer([this](Vec2 pixel) { return Tree().HitTest(pixel); }) {}

UiSystem& UiSystem::Current() { return World::Current().Get<UiSystem>(); }

void UiSystem::AddRoot(UiRoot& root) {
  // Clears out expired roots too, and puts a root that is enabled again at the back.
  std::erase_if(_roots, [&](const auto& other) { return !other || other == &root; });
  _roots.emplace_back(root);
}

Ref<UiRoot> UiSystem::FirstRoot() const {
  Ref<UiRoot> first;
  for (const auto& root : _roots) {
    // On equal orders the root added earlier wins, which agrees with the stable sort in
    // RefreshTree.
    if (root && root->IsLive() && (!first || root->Order() < first->Order())) first = root;
  }
  return first;
}

const WidgetTree& UiSystem::Tree() {
  RefreshTree();
  _tree.Inherit();
  return _tree;
}

void UiSystem::SetFocus(Ref<TextField> field) {
  // The focus has already moved when the fields are told, so both see the new state.
  const Ref<TextField> old = std::exchange(_focus, field);
  if (old == field) return;
  if (old) old->FocusChanged();
  if (field) field->FocusChanged();
}

void UiSystem::BeginFrame() {
  for (const InputEvent& event : Input::Events()) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
      const bool isDown = pointer->phase == PointerEvent::Phase::Down;
      // Focus is dropped before the router handles the press, so that whatever the press sets off
      // can take the focus itself.
      if (isDown && _focus && Tree().HitTest(pointer->position) != &_focus->GetObject())
        SetFocus(nullptr);
      _pointer.Handle(*pointer);
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
      _pointer.Handle(*wheel);
    } else if (_focus) {
      _focus->Handle(event);
    }
  }
}

void UiSystem::RefreshTree() {
  const uint64_t version = World::Current().StructureVersion();
  // An empty version equals no number, so NoteOrderChange forces a rebuild even if the world's
  // structure is the same.
  if (version == std::exchange(_structureVersion, version)) return;
  std::vector<Ref<UiRoot>> live;
  for (const auto& root : _roots) {
    if (root && root->IsLive()) live.push_back(root);
  }
  std::stable_sort(live.begin(), live.end(),
                   [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
  std::vector<Ref<Object>> roots;
  roots.reserve(live.size());
  for (const auto& root : live) roots.emplace_back(root->GetObject());
  _tree.Build(roots);
  NoteLayoutChange();
}

void UiSystem::Settle() {
  if (Screen::Size() != std::exchange(_screenSize, Screen::Size())) NoteLayoutChange();
  RefreshTree();
  // The flag is cleared before the layouts run, so one that changes a size sets it again and
  // brings another pass. If it is still set after the fourth pass, it stays so for the next
  // Settle.
  for (int pass = 0; pass < MaxLayoutPasses && std::exchange(_isLayoutStale, false); ++pass) {
    for (const auto& layout : _tree.Layouts())
      Log::Guard("in a layout", [&] { layout->Arrange(); });
  }
  // Comes after the layouts, so that the text area is where the field has ended up.
  Input::SetTextArea(_focus ? std::optional(_focus->GetObject().Get<Widget>()->PixelRect())
                            : std::nullopt);
}

void UiSystem::Draw(const Surface& surface) {
  Settle();
  // The movement is taken even when the picture is stale already, since |= evaluates both sides.
  _isPictureStale |= _tree.TakeMovement();
  // Cleared before batching, so a change noted meanwhile leads to a new picture at the next Draw.
  if (std::exchange(_isPictureStale, false)) {
    // When the glyph atlas starts afresh on the way, the labels before that point need doing again.
    const GlyphAtlas& glyphs = World::Current().Get<GlyphAtlas>();
    const int generation = glyphs.Generation();
    Batch();
    if (glyphs.Generation() != generation) Batch();
  }
  BindSurface(surface);
  _batcher.Draw(Screen::Size());
}

void UiSystem::Batch() {
  _batcher.Clear();
  UiMesh mesh;
  for (const WidgetTree::Node* node : Tree().DrawOrder()) {
    if (!node->IsSeen()) continue;
    ToPixels(*node, mesh);
    _batcher.Add(mesh);
  }
}

}  // namespace engine
