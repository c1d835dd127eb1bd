/*
 * Plays the sunset montage and the foal's magazine cover inside the front-end fixture and checks
 * what they do to the game around them: the input lock, the music, the ambient light, the screen
 * shown and the clipboard. Each fixture prepares its world in the constructor, and the tests then
 * move the game on with RunSeconds and RunFrames. The expectations therefore hang on the total
 * time run since the start, so changing one wait shifts the checks after it.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/foundation/device/WDNativeUtils.h"
#include "game/foundation/device/WDScreenshotMaker.h"
#include "game/stable/foals/MagazineCoverScreenScript.h"
#include "game/stable/foals/MontageSunset.h"
#include "game/ui/InputLock.h"
#include "tests/game/Tap.h"
#include "tests/game/ui/FrontEndTest.h"

namespace {

constexpr Color BarnAmbient = Color::FromBytes(255, 230, 204);

// The montage over stand-ins: the sunset is a bare atmosphere of its own, so that what the montage
// does to the world's air shows.
class Montage : public FrontEndTest {
 protected:
  Montage() {
    content.Write("Prefabs/CheesySunset.json",
                  R"({ "active": false, "Atmosphere": { "ambientLight": "#FF8000" } })");
    // OnComplete is static and outlasts the test, while the handler captures this; the
    // subscription is tied to listener, a member of the fixture.
    MontageSunset::OnComplete.Subscribe(&listener, [this] { ++completed; });
    RenderSettings::Current().ambientLight = BarnAmbient;
  }

  // The breeding screen puts it among the overlays; elsewhere it finds its own way under the UI.
  Ref<MontageSunset> Start(bool underTheUi = true) {
    // With no parent given the montage has to place itself, and the first test checks that it
    // lands under the popup layer.
    const Ref<Object> parent = underTheUi ? Manager().ScreenParentImmediate : nullptr;
    const Ref<MontageSunset> montage =
        Instantiate(Prefab::Load("Prefabs/SunsetMontage"), parent)->Get<MontageSunset>();
    RunFrames(1);
    return montage;
  }
  static float CanvasAlpha(const MontageSunset& montage) {
    return montage.BlackCanvas->Get<Widget>()->Alpha();
  }
  static void PressBack() {
    Input::Push(KeyEvent{Key::Back, true});
    Input::Push(KeyEvent{Key::Back, false});
  }

  Referable listener;
  int completed = 0;
};

TEST_F(Montage, WithoutTheBackKeyItFadesHoldsAndFadesThenGivesTheGameBack) {
  const Ref<MontageSunset> montage = Start(/*underTheUi=*/false);
  EXPECT_TRUE(montage->GetObject().IsUnder(*Manager().ScreenParentPopup));
  EXPECT_TRUE(Utils::InputLock::IsLocked());
  EXPECT_TRUE(Utils::InputLock::IsHidden());
  // The music runs opposite to the black canvas: at an alpha of 0.25 the volume is 0.75.
  EXPECT_FLOAT_EQ(montage->MusicSource->Get<AudioSource>()->Volume(), 1 - CanvasAlpha(*montage));

  // 2.7 s stops just short of the first fade's end at about 2.86 s, so the screen is nearly black
  // and the sunset not yet made. The next 0.4 s crosses that point.
  RunSeconds(2.7f);
  EXPECT_FALSE(FindObject("CheesySunset"));
  EXPECT_GT(CanvasAlpha(*montage), 0.9f);

  // The sunset is made once the screen is black, in the dark air of its own.
  RunSeconds(0.4f);
  ASSERT_TRUE(FindObject("CheesySunset"));
  EXPECT_TRUE(FindObject("CheesySunset")->IsUnder(montage->GetObject()));
  EXPECT_EQ(RenderSettings::Current().ambientLight, Color::FromBytes(255, 128, 0));
  // Now at 6.1 s, past the second fade, which ends at about 5.72 s.
  RunSeconds(3);
  EXPECT_FLOAT_EQ(CanvasAlpha(*montage), 0);
  EXPECT_FLOAT_EQ(montage->MusicSource->Get<AudioSource>()->Volume(), 1);

  // Three fades of about 2.86 s and the hold of 15 s.
  RunSeconds(23.3f - 6.1f);
  // The whole run takes about 3 x 2.86 + 15 = 23.58 s. The checks at 23.3 s and 23.9 s bracket
  // that end.
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(Utils::InputLock::IsLocked());
  RunSeconds(0.6f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(montage);
  EXPECT_FALSE(Utils::InputLock::IsLocked());
  EXPECT_EQ(RenderSettings::Current().ambientLight, BarnAmbient);
}

// The first press falls at 1 s, inside the opening fade, and is dropped rather than kept for
// later: at 6 s the hold has begun and the montage is still there. The second press falls in the
// hold and ends everything within two frames, without a closing fade.
TEST_F(Montage, TheBackKeyEndsTheHoldAtOnceButNotTheFadeBeforeIt) {
  const Ref<MontageSunset> montage = Start();
  RunSeconds(1);
  PressBack();
  RunSeconds(5);
  EXPECT_TRUE(montage);
  EXPECT_EQ(completed, 0);

  PressBack();
  RunFrames(2);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(montage);
  EXPECT_FALSE(Utils::InputLock::IsLocked());
  EXPECT_EQ(RenderSettings::Current().ambientLight, BarnAmbient);
}

TEST_F(Montage, TakenAwayBeforeItsEndItLeavesTheGameOpenAndLitButRaisesNothing) {
  const Ref<MontageSunset> montage = Start();
  // At 4 s the sunset's light is in force and the input locked, so destroying the montage has both
  // to give back.
  RunSeconds(4);
  montage->GetObject().Destroy();
  RunFrames(1);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(Utils::InputLock::IsLocked());
  EXPECT_EQ(RenderSettings::Current().ambientLight, BarnAmbient);
}

// The cover over a stand-in of the foal's page, with the player's tier-4 horse a foal.
class MagazineCover : public FrontEndTest {
 protected:
  MagazineCover() {
    GiveScreens({Screens::SCREEN_FOALTRAINING});
    Horse& foal = *UserHorseManager::GetHorseByTier(2);
    foal.SetLifeStage(Horse::LifeStage::FOAL);
    foal.SetName("Little Juniper");
    // The foal's page is opened first so that the cover has it to go back to.
    Open(Screens::SCREEN_FOALTRAINING);
    Open(Screens::SCREEN_MAGAZINECOVER);
  }

  static MagazineCoverScreenScript& Cover() { return *FindComponent<MagazineCoverScreenScript>(); }
};

TEST_F(MagazineCover, ShowsTheFoalIn3DAndLeadsBackToItsPageOnceTheWayBackHasShown) {
  MagazineCoverScreenScript& cover = Cover();
  EXPECT_EQ(cover.FoalNameLabel->Text(), "Little Juniper");
  const Ref<Object> foal3D = FindObject("Foal3DUI");
  ASSERT_TRUE(foal3D);
  EXPECT_TRUE(foal3D->IsUnder(cover.GetObject()));
  EXPECT_EQ(foal3D->LocalScale(), Vec3(MagazineCoverScreenScript::Foal3DScale));
  const Ref<Object> camera = foal3D->FindBelow("3DCAMERA");
  EXPECT_EQ(camera->LocalPosition(), MagazineCoverScreenScript::CameraPosition);
  // The 3D camera draws into the very texture the cover's picture shows.
  EXPECT_EQ(camera->Get<Camera>()->target, cover.FoalPicture->GetTexture());
  EXPECT_FALSE(cover.ExitButton->IsActiveInHierarchy());

  // The exit button is hidden until its delay has passed, and it then needs its transition before
  // a tap can count.
  RunSeconds(MagazineCoverScreenScript::ExitButtonDelay + ScreenManager::FAST_TRANSITION_IN_TIME);
  ASSERT_TRUE(Tap("ExitButton"));
  RunSeconds(1.5f);
  EXPECT_EQ(Current(), Screens::SCREEN_FOALTRAINING);
  // The 3D foal hangs below the cover, so it goes when the cover does.
  EXPECT_FALSE(foal3D);
}

TEST_F(MagazineCover, SharesTheCoverWithItsWordsAndKeepsTheButtonsOutOfThePicture) {
  startUp->Add<WDNativeUtils>();
  startUp->Add<WDScreenshotMaker>();
  RunSeconds(3);
  ASSERT_TRUE(Tap("ShareButton"));
  EXPECT_FALSE(IsShown("ShareButton") || IsShown("ExitButton"));
  RunFrames(5);
  EXPECT_TRUE(IsShown("ShareButton") && IsShown("ExitButton"));
  EXPECT_THAT(device->Device().Opened(), testing::SizeIs(1));
  EXPECT_EQ(device->Device().Clipboard(), "I'm on the cover of Stallory Weekly!");
  EXPECT_EQ(MagazineCoverScreenScript::ShareText("https://stallory.example/s"),
            "I'm on the cover of Stallory Weekly! https://stallory.example/s");
}

}  // namespace
