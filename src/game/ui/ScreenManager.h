// Owns what is on the screen. It lives on the root of the scene "UI" for the whole run, and every
// popup is made through it.
#pragma once

#include <functional>
#include <optional>

#include "game/Engine.h"
#include "game/ui/popups/PopupButton.h"

class ScreenManager : public Component {
 public:
  static inline Ref<ScreenManager> Instance;
  static void Describe(Schema<ScreenManager>& schema);

  // With a title and up to two buttons. An immediate one lies among the overlays, beneath other
  // popups.
  void CreatePopup(const LocalizedString& title, const LocalizedString& body, bool allowClose,
                   const std::optional<PopupButton>& button1 = {},
                   const std::optional<PopupButton>& button2 = {}, OwnedAction onPopupOpen = {},
                   bool isImmediate = false);
  // With one button at most. `onClose` runs when its close button declines it.
  void CreateMiniPopup(const LocalizedString& body,
                       const std::optional<BetterPopupButton>& button1 = {},
                       OwnedAction onClose = {});
  void CloseAnyPopups();

  Ref<Object> ScreenParent;
  Ref<Object> ScreenParentImmediate;
  Ref<Object> ScreenParentPopup;

 private:
  void Awake() override;
  // Nothing, with an entry in the log, when its prefab cannot be had.
  template <class Script>
  Ref<Script> PlacePopup(std::string_view name, Object& parent);
};
