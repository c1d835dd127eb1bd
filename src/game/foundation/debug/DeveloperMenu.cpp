/*
 * Keeps one developer menu on an object that outlasts scene loads. Open adds the component, and
 * Awake records it in `_current` and fills the menu. From then on either the menu is polled or a
 * page is shown: OpenPage hides the menu, and OnBackClicked brings it back. Leaving the menu
 * destroys the object, and with that `_current` is cleared.
 */
#include "game/foundation/debug/DeveloperMenu.h"

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "game/foundation/core/Logger.h"
#include "platform/Platform.h"

namespace Wendrel::Debug::Hud {

PLAIN_COMPONENT(DeveloperMenu);

namespace {

// The engine's developer boxes lie on a root of their own above the game; pages lie on another.
constexpr std::string_view PageRootPath = "Prefabs/Gui/Root";
constexpr std::string_view BackButtonName = "BackButton";

}  // namespace

void DeveloperMenu::OpenIfAsked() {
  platform::Settings& settings = platform::Current().Settings();
  if (!settings.Has(OpenMenuSetting)) return;
  // Deleted before opening, so that a failure in Open does not come back at the next start.
  settings.Delete(OpenMenuSetting);
  Open();
}

Ref<DeveloperMenu> DeveloperMenu::Open() {
  if (_current) return _current;
  const Ref<Object> object = Object::Create("DeveloperMenu");
  object->KeepAcrossLoads();
  return object->Add<DeveloperMenu>();
}

void DeveloperMenu::Awake() {
  _current = this;
  _menu = std::make_unique<Menu>("Developer");
  _menu->AddButton("Banner ad", [this] { OpenPage(BannerAdPagePath); });
  _menu->OnExit.Subscribe(this, [this] { Close(); });
  _menu->SetVisibility(true);
}

void DeveloperMenu::Update() {
  if (!_page) _menu->Poll();
}

void DeveloperMenu::OpenPage(std::string_view prefabPath) {
  if (_page) _page->Destroy();
  // Made for the first page and used again for later ones.
  if (!_pageRoot) _pageRoot = Instantiate(Prefab::Template(PageRootPath), GetObject());
  _page = Instantiate(Prefab::Load(prefabPath), _pageRoot);
  // Without a page the menu stays visible, and Update goes on polling it.
  if (!_page) return;
  _page->SetName("DeveloperPage");
  // A page needs nothing of the menu but the way back.
  if (const Ref<Object> back = _page->FindBelow(BackButtonName)) {
    if (const auto button = back->Get<engine::Button>()) {
      button->OnClicked.Subscribe(this, &DeveloperMenu::OnBackClicked);
    }
  }
  _menu->SetVisibility(false);
}

void DeveloperMenu::OnBackClicked() {
  if (_page) _page->Destroy();
  // Update polls the menu only while this is empty.
  _page = nullptr;
  _menu->SetVisibility(true);
}

void DeveloperMenu::Close() { GetObject().Destroy(); }

void DeveloperMenu::OnDestroy() {
  // Another menu that has become the current one must not be forgotten.
  if (_current == this) _current = nullptr;
}

}  // namespace Wendrel::Debug::Hud
