// The game's managers with the UI's root, for the screens around the main menu: the screens that
// they lead to are stand-ins, and so is the HUD.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/World.h"
#include "game/data/Helpers.h"
#include "game/ui/ScreenManager.h"
#include "tests/game/GameTest.h"

class FrontEndTest : public GameTest {
 protected:
  FrontEndTest() {
    content.Write("Prefabs/HUD.json", R"({ "Panel": {} })");
    GiveScreens({Screens::SCREEN_MAINMENU});
    startUp->Add<Helpers>();
    ui = Make(
        R"({ "UiRoot": {}, "ScreenManager": { "BACKGROUND": null, "GameRenderTexture": "View" },
      "children": {
        "View": { "active": false, "Picture": {} },
        "ScreenParent": { "tag": "ScreenParent", "Panel": {} },
        "ScreenParentImmediate": { "tag": "ScreenParentImmediate", "Panel": {} },
        "ScreenParentPopup": { "tag": "ScreenParentPopup", "Panel": {} } } })");
    ui->KeepAcrossLoads();
    RunSeconds(2);
  }

  // Screens that the ones under test lead to.
  void GiveScreens(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      content.Write("Prefabs/" + std::string(name) + ".json", R"({ "style": "screen" })");
    }
  }
  // Opens a screen and waits until it has arrived.
  void Open(std::string_view name) {
    Manager().InitializeNewScreen(name, ScreenTweens::NONE);
    RunSeconds(1.5f);
  }

  static ScreenManager& Manager() { return *ScreenManager::Instance; }
  static std::string Current() { return Manager().GetCurrentScreenName(); }
  static bool IsShown(std::string_view name) {
    const Ref<Object> object = FindObject(name);
    return object && object->IsActiveInHierarchy();
  }

  Ref<Object> ui;
};
