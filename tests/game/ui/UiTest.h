// A fixture with the UI's root as the game has it: the screen manager with its three parents and
// the veil of the input lock, but no managers of the game. The first screen is a stand-in, and so
// is the HUD unless the test asks for the game's.
#pragma once

#include <string>

#include "engine/scene/World.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/ScreenManager.h"
#include "tests/support/PlatformTest.h"

class UiTest : public PlatformTest {
 protected:
  // The game's own HUD, or one that does nothing.
  explicit UiTest(bool withHud = false) {
    iLoc::Initialize(Assets::Get<LocalizationConfig>(LocalizationConfig::AssetPath));
    content.Write("Prefabs/MainMenuScreen.json", R"({ "style": "screen" })");
    if (!withHud) content.Write("Prefabs/HUD.json", R"({ "Panel": {} })");
    Make(R"({ "UiRoot": {},
      "ScreenManager": { "BACKGROUND": null, "GameRenderTexture": "View" },
      "children": {
        "View": { "active": false, "Picture": {} },
        "ScreenParent": { "tag": "ScreenParent", "Panel": {} },
        "ScreenParentImmediate": { "tag": "ScreenParentImmediate", "Panel": {} },
        "ScreenParentPopup": { "tag": "ScreenParentPopup", "Panel": {} },
        "InputThief": {
          "Panel": {}, "InputThief": { "BlockingSpriteImage": "BlockingSprite" },
          "children": {
            "BlockingSprite": { "style": "scrim", "tag": "InputLock" },
            "InputLabel": { "style": "display.small", "Label": { "size": [900, 200] } } } } } })");
    RunSeconds(1);
  }

  static ScreenManager& Manager() { return *ScreenManager::Instance; }
  // A prefab of the tests' own, for the popups and overlays that other parts of the game bring.
  void WritePrefab(const std::string& name, std::string_view json) {
    content.Write("Prefabs/" + name + ".json", json);
  }
};
