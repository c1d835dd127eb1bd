#include "game/ui/ScreenManager.h"

#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "game/foundation/assets/AssetLoader.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/ui/popups/PopupMiniScript.h"
#include "game/ui/popups/PopupScript.h"

COMPONENT(ScreenManager) { FIELDS(ScreenParent, ScreenParentImmediate, ScreenParentPopup); }

void ScreenManager::Awake() {
  if (Instance) return Logger::Error("Can't have two screen managers brochacho");
  Instance = this;
}

template <class Script>
Ref<Script> ScreenManager::PlacePopup(std::string_view name, Object& parent) {
  const Ref<Object> popup =
      Instantiate(WDCore::AssetLoader::Load<Object>("Prefabs/" + std::string(name)), parent);
  if (!popup) return nullptr;
  popup->SetPosition(Vec3(0));
  popup->SetActive(true);
  if (AudioManager::instance) AudioManager::instance->PlayPopupOpen();
  return popup->Get<Script>();
}

void ScreenManager::CreatePopup(const LocalizedString& title, const LocalizedString& body,
                                bool allowClose, const std::optional<PopupButton>& button1,
                                const std::optional<PopupButton>& button2, OwnedAction onPopupOpen,
                                bool isImmediate) {
  if (const auto popup = PlacePopup<PopupScript>(
          "Popup", isImmediate ? *ScreenParentImmediate : *ScreenParentPopup)) {
    popup->InitializeNewPopup(title, body, allowClose, button1, button2, std::move(onPopupOpen));
  }
}

void ScreenManager::CreateMiniPopup(const LocalizedString& body,
                                    const std::optional<BetterPopupButton>& button1,
                                    OwnedAction onClose) {
  if (const auto popup = PlacePopup<PopupMiniScript>("PopupMini", *ScreenParentPopup)) {
    popup->InitializeNewPopup(body, button1, std::move(onClose));
  }
}

void ScreenManager::CloseAnyPopups() {
  for (const auto& popup : FindComponents<WDPopupBase>()) popup->ClosePopup();
}
