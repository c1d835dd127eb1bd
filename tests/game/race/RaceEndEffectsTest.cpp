/*
 * Runs the item-unlocked popup and the close-finish flash through simulated time and checks what
 * they show and what they leave behind. The fixture makes a seasonal mission active and gives the
 * scene a known ambient light, which the popup turns to 0 while it is open. Open has the manager
 * show the popup, lets a second pass and looks it up by name. The flash test builds its own small
 * canvas from JSON and samples the effect at chosen moments.
 */
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "game/data/career/Mission.h"
#include "game/race/screens/PopupItemUnlocked.h"
#include "game/race/screens/StalloryEffectScript.h"
#include "tests/game/ui/FrontEndTest.h"

namespace {

// It differs from the popup's 0, so a light that was restored can be told from one that was not.
constexpr float SceneAmbient = 0.62f;

class ItemUnlockedTest : public FrontEndTest {
 protected:
  ItemUnlockedTest() {
    mission->type = "seasonal";
    mission->idx = 50;
    UserDataManager::Instance->activeMission = mission;
    RenderSettings::Current().ambientIntensity = SceneAmbient;
  }

  // The result is an empty Ref when no popup is found, so callers assert on it before use.
  Ref<PopupItemUnlocked> Open() {
    Manager().ShowUnlockedItemPopup();
    RunSeconds(1);
    const Ref<Object> popup = FindObject("PopupItemUnlocked");
    return popup ? popup->Get<PopupItemUnlocked>() : Ref<PopupItemUnlocked>{};
  }

  std::shared_ptr<Mission> mission = std::make_shared<Mission>();
};

TEST_F(ItemUnlockedTest, TheSaddleFinaleShowsTwoOfThreeInTheDark) {
  const auto popup = Open();
  ASSERT_TRUE(popup);
  EXPECT_EQ(RenderSettings::Current().ambientIntensity, 0);
  EXPECT_EQ(popup->ActiveTrophyTransform, popup->SaddleTrophy);
  // The fill is rounded down to a whole width: a backing 101 wide gives 66.66, so 66.
  EXPECT_EQ(popup->ProgressFillSprite->Width(),
            std::floor(popup->ProgressBacking->Width() * 0.66f));
  EXPECT_EQ(popup->ProgressLabel->Text().substr(0, 4), "2/3 ");
  EXPECT_EQ(popup->SaddleTrophy->Layer(), PopupItemUnlocked::TrophyLayer);
  EXPECT_EQ(popup->ReinTrophy->Layer(), 0);
  RunSeconds(1);  // It flies in and settles.
  EXPECT_FLOAT_EQ(popup->ActiveTrophyTransform->LocalPosition().z, 0);
}

// However it closes, the scene gets its light back.
TEST_F(ItemUnlockedTest, EveryWayOutRestoresTheAmbientLight) {
  // The second pass opens the popup again in the same scene, so it also relies on the first pass
  // having closed it and put the light back.
  for (const bool byBackKey : {false, true}) {
    auto popup = Open();
    ASSERT_TRUE(popup);
    ASSERT_EQ(RenderSettings::Current().ambientIntensity, 0);
    if (byBackKey) {
      Input::Push(KeyEvent{Key::Back, true});
      Input::Push(KeyEvent{Key::Back, false});
    } else {
      popup->OnCloseClicked();
    }
    RunSeconds(1);
    // The Ref is not reassigned after Open, so it turns false only because the popup it refers to
    // is gone.
    EXPECT_FALSE(popup) << (byBackKey ? "back key" : "close button");
    EXPECT_FLOAT_EQ(RenderSettings::Current().ambientIntensity, SceneAmbient)
        << (byBackKey ? "back key" : "close button");
  }
}

constexpr std::string_view EffectJson = R"({
  "StalloryEffectScript": { "_canvas": "Canvas", "FLASH_SPEED": 3, "FLARE_SPEED": 512 },
  "children": { "Canvas": { "children": {
    "Flash": { "Sprite": { "sprite": "White", "color": "white 0" } },
    "Flare": { "Sprite": { "sprite": "Glow", "size": [0, 0] } } } } }
})";

TEST_F(ItemUnlockedTest, TheCloseFinishFlashEndsWithTheCanvasOff) {
  const auto effect = Make(EffectJson)->Get<StalloryEffectScript>();
  RunFrames(1);
  EXPECT_FALSE(effect->IsCanvasOn());
  effect->DoEffect();
  EXPECT_TRUE(effect->IsCanvasOn());
  // The samples fall at 0.2 s, with both parts running, at 0.35 s, with only the flare left, and
  // at 0.65 s, with both over.
  RunSeconds(0.2f);
  EXPECT_GT(effect->Flash->Alpha(), 0);
  EXPECT_GT(effect->Flare->Width(), 0);
  // The flash is over after a quarter of a second; the flare runs on, unseen, for half of one.
  RunSeconds(0.15f);
  EXPECT_FALSE(effect->IsFlashInProgress());
  EXPECT_FALSE(effect->IsCanvasOn());
  EXPECT_TRUE(effect->IsFlareInProgress());
  RunSeconds(0.3f);
  EXPECT_FALSE(effect->IsFlareInProgress());
  EXPECT_EQ(effect->Flare->Width(), 0);
}

}  // namespace
