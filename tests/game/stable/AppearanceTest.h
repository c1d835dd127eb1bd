// A fixture with the game's managers, the barn of the main scene and the UI's root, on which the
// appearance screen can be opened as the game opens it.
#pragma once

#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/data/Helpers.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/popups/PopupMiniScript.h"
#include "tests/game/GameTest.h"
#include "tests/game/Tap.h"

class AppearanceTest : public GameTest {
 protected:
  static constexpr std::string_view StandIn = R"({ "style": "screen" })";

  AppearanceTest() {
    startUp->Add<Helpers>();
    for (const char* screen : {"MainMenuScreen", "ShareScreen", "LiveEventScreen"})
      content.Write("Prefabs/" + std::string(screen) + ".json", StandIn);
    content.Write("Prefabs/HUD.json", R"({ "Panel": {} })");
    Scenes::Load("Main", LoadMode::Additive);
    Make(R"({ "UiRoot": {}, "ScreenManager": { "BACKGROUND": null, "GameRenderTexture": "View" },
      "children": {
        "View": { "active": false, "Picture": {} },
        "ScreenParent": { "tag": "ScreenParent", "Panel": {} },
        "ScreenParentImmediate": { "tag": "ScreenParentImmediate", "Panel": {} },
        "ScreenParentPopup": { "tag": "ScreenParentPopup", "Panel": {} } } })");
    RunSeconds(1);
  }

  // After the tutorial has opened the barn, the coats are those of the skin panel.
  static void FinishTutorial() { Player().SetTotalMissions(3); }

  void Open(ScreenParams params = {}) {
    ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_HORSEAPPEARANCE,
                                                 ScreenTweens::NONE, true, std::move(params));
    RunSeconds(1.5f);
  }

  static Horse& Active() { return *UserHorseManager::GetActiveHorse(); }
  static bool IsShown(std::string_view name) {
    const Ref<Object> object = FindObject(name);
    return object && object->IsActiveInHierarchy();
  }
  // The text of the small popup on top, or nothing.
  static std::string MiniPopupText() {
    const Ref<PopupMiniScript> popup = FindComponent<PopupMiniScript>();
    return popup ? popup->BodyLabel->Text() : "";
  }
  // What the horse at the main stall wears on its body.
  static std::string BodyTexture() {
    const Ref<Object> barn = FindObject("Barn");
    const Ref<Object> body = barn ? barn->FindBelow("HorseMain/Horse") : nullptr;
    const auto material = body ? body->Get<MeshRenderer>()->SharedMaterial() : nullptr;
    return material && material->mainTexture ? material->mainTexture->Name() : "";
  }
};
