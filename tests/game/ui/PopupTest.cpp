#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "game/ui/InputLock.h"
#include "game/ui/ScreenManager.h"
#include "tests/game/Tap.h"
#include "tests/support/PlatformTest.h"

namespace {

struct Till : Component {
  static void Describe(Schema<Till>& schema);
  void Pay() { ++payments; }
  int payments = 0;
};

COMPONENT(Till) { HANDLERS(Pay); }

class PopupTest : public PlatformTest {
 protected:
  PopupTest() {
    iLoc::Initialize(Assets::Get<LocalizationConfig>(LocalizationConfig::AssetPath));
    Scenes::Load("UI");
    RunFrames(2);
    till = Object::Create("Till")->Add<Till>();
  }

  const LocalizedString text = LocalizedString::Verbatim("Buy hay?");
  Ref<Till> till;
};

TEST_F(PopupTest, APopupActsOnOneButtonOnceEvenWhileTheGameStandsStill) {
  Time::SetScale(0);
  ScreenManager::Instance->CreatePopup(text, text, true, PopupButton("OKAY", till, "Pay"),
                                       PopupButton("OKAY", till, "Pay"));
  RunFrames(8);
  EXPECT_FALSE(Tap("ButtonOne"));
  RunSeconds(0.4f);
  EXPECT_TRUE(Tap("ButtonOne") && Tap("ButtonOne") && Tap("ButtonTwo"));
  RunSeconds(0.4f);
  EXPECT_EQ(till->payments, 1);
  EXPECT_FALSE(FindObject("Popup"));
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(PopupTest, TheSmallPopupIsAcceptedOrDeclinedButNeverBoth) {
  int declined = 0;
  for (const auto& [first, second] :
       {std::pair{"ButtonOne", "CloseButton"}, {"CloseButton", "ButtonOne"}}) {
    ScreenManager::Instance->CreateMiniPopup(
        text, BetterPopupButton("OKAY", till, [&] { till->Pay(); }), {till, [&] { ++declined; }});
    RunSeconds(0.4f);
    EXPECT_TRUE(Tap(first) && Tap(second));
    RunSeconds(0.4f);
  }
  EXPECT_EQ(till->payments, 1);
  EXPECT_EQ(declined, 1);
}

TEST_F(PopupTest, TheBackKeyDuringTheOpeningLeavesNoLockBehind) {
  ScreenManager::Instance->CreatePopup(text, text, false);
  EXPECT_TRUE(Utils::InputLock::IsLocked());
  Input::Push(KeyEvent{Key::Back, false});
  RunFrames(2);
  EXPECT_FALSE(FindObject("Popup") || FindObjectWithTag("InputLock"));
}

}  // namespace
