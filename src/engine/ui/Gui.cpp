/*
 * Lets immediate calls use ordinary scene objects. Each call claims the next object on its
 * prefab's shelf and sets its place, size and text; Settle hides those that no call has claimed
 * since it last ran, and starts the count again. A button's click is remembered by object until
 * the next Settle, and the call that claims that object gets the answer.
 */
#include "engine/ui/Gui.h"

#include <map>

#include "engine/scene/Prefab.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"

namespace engine::Gui {
namespace {

// Lends ordinary widgets to each frame's calls, in order, and hides those that are left over.
class Pool : public System {
 public:
  Pool() : System(Order::Scene) {}

  Object& Claim(const std::string& prefab, Area area, std::string_view text) {
    if (!_root) {
      _root = Instantiate(Prefab::Template("Prefabs/Gui/Root"));
      _root->KeepAcrossLoads();
    }
    Shelf& shelf = _shelves[prefab];
    if (shelf.claimed == shelf.objects.size()) shelf.objects.push_back(Make(prefab));
    Object& object = *shelf.objects[shelf.claimed++];

    const Vec2 size{area.width, area.height};
    // Areas count y downwards from the top, positions upwards: on a screen 600 high, {10, 20, 100,
    // 50} has its centre at (60, 555).
    const Vec2 centre = Vec2(area.x, Screen::Size().y - area.y) + size * Vec2(0.5f, -0.5f);
    object.SetActive(true);
    object.SetLocalPosition({UiRoot::ToUnits(centre), 0});
    // The prefab must have a widget on its top object, and a label for GetInChildren to find.
    object.Get<Widget>()->SetSize(size / UiRoot::PixelsPerUnit());
    object.GetInChildren<Label>()->SetText(text);
    return object;
  }

  bool WasTapped(const Object& object) const { return _tapped == &object; }

 private:
  struct Shelf {
    std::vector<Ref<Object>> objects;
    size_t claimed = 0;
  };

  Ref<Object> Make(const std::string& prefab) {
    Ref<Object> object = Instantiate(Prefab::Template(prefab), _root);
    if (const auto button = object->Get<engine::Button>()) {
      button->OnClicked.Subscribe(this, [this, object] { _tapped = object; });
    }
    return object;
  }

  void Settle() override {
    _tapped = nullptr;
    for (auto& [prefab, shelf] : _shelves) {
      for (size_t i = std::exchange(shelf.claimed, 0); i < shelf.objects.size(); ++i) {
        shelf.objects[i]->SetActive(false);
      }
    }
  }

  Ref<Object> _root;
  Ref<Object> _tapped;
  std::map<std::string, Shelf> _shelves;
};

}  // namespace

void Box(Area area, std::string_view title) {
  World::Current().Get<Pool>().Claim("Prefabs/Gui/Box", area, title);
}

bool Button(Area area, std::string_view label) {
  Pool& pool = World::Current().Get<Pool>();
  return pool.WasTapped(pool.Claim("Prefabs/Gui/Button", area, label));
}

}  // namespace engine::Gui
