/*
 * Checks that popups act once, close when they should and leave locks, clock and HUD as they ought
 * to be. Popups are created through the manager, given time to open, then closed by taps or the
 * back key, and a Till in the scene counts what their buttons and callbacks did. Input is refused
 * while a popup opens, so a test that means its tap to count waits about half a second first.
 */
#include <functional>

#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Sprite.h"
#include "game/economy/widgets/DooberLarge.h"
#include "game/ui/InputLock.h"
#include "game/ui/hud/HUDScript.h"
#include "game/ui/popups/PopupFTUEScript.h"
#include "game/ui/popups/UserPopup.h"
#include "tests/game/Tap.h"
#include "tests/game/ui/UiTest.h"

namespace {

// Counts its calls, so a test can tell one payment from none or two.
struct Till : Component {
  static void Describe(Schema<Till>& schema);
  void Pay() { ++payments; }
  int payments = 0;
};

// Lets PopupButton reach Pay by its name as a string; renaming the method means changing those
// strings too.
COMPONENT(Till) { HANDLERS(Pay); }

class PopupTest : public UiTest {
 protected:
  PopupTest() { till = Object::Create("Till")->Add<Till>(); }

  static void PressBack() {
    Input::Push(KeyEvent{Key::Back, true});
    Input::Push(KeyEvent{Key::Back, false});
  }
  // Counts direct children with exactly this name, so "Popup" does not take in "PopupFTUE". Each
  // comparison adds 0 or 1.
  static int CountOpen(std::string_view name) {
    int count = 0;
    for (const auto& popup : Manager().ScreenParentPopup->Children())
      count += popup->Name() == name;
    return count;
  }

  const LocalizedString text = LocalizedString::Verbatim("Buy hay?");
  Ref<Till> till;
};

TEST_F(PopupTest, APopupActsOnOneButtonOnceEvenWhileTheGameStandsStill) {
  // With the clock stopped, the popup can open and close only if its animation does not follow the
  // time scale.
  Time::SetScale(0);
  Manager().CreatePopup(text, text, true, PopupButton("OKAY", till, "Pay"),
                        PopupButton("OKAY", till, "Pay"));
  // Eight frames in, the popup is still opening and must not take a tap.
  RunFrames(8);
  EXPECT_FALSE(Tap("ButtonOne"));
  RunSeconds(0.4f);
  // All three taps land, since none of them lets a frame pass, yet only one payment may come of
  // them.
  EXPECT_TRUE(Tap("ButtonOne") && Tap("ButtonOne") && Tap("ButtonTwo"));
  RunSeconds(0.4f);
  EXPECT_EQ(till->payments, 1);
  EXPECT_FALSE(FindObject("Popup"));
  // Closing the popup must not start a game that stood still before it opened.
  EXPECT_EQ(Time::Scale(), 0);
}

// Whichever button is tapped first, and however often, the popup pays once and goes.
TEST_F(PopupTest, EveryPopupWithButtonsActsOnOneOfThemOnce) {
  const PopupButton pay("OKAY", till, "Pay");
  // Each name is the one its popup's object bears, as CountOpen looks it up by that. The lambdas
  // hold references to locals and so must not outlive this test.
  const std::vector<std::pair<std::string, std::function<void()>>> popups = {
      {"Popup", [&] { Manager().CreatePopup(text, text, true, pay); }},
      {"PopupFTUE", [&] { Manager().CreateFTUEPopup(text, text, pay, true); }},
      {"UserPopup", [&] { Manager().CreateUserPopup({.nickName = "Wren"}, true, pay); }},
      {"PopupMOTD", [&] { Manager().CreateMOTDPopup("OKAY", "OKAY", pay); }},
  };
  for (const auto& [name, open] : popups) {
    for (const char* second : {"ButtonOne", "CloseButton"}) {
      SCOPED_TRACE(name + " then " + second);
      till->payments = 0;
      open();
      RunSeconds(0.5f);
      EXPECT_TRUE(Tap("ButtonOne"));
      // The result is left unchecked: whether or not this tap lands, it must not change the
      // payment count.
      Tap(second);
      RunSeconds(0.5f);
      EXPECT_EQ(till->payments, 1);
      EXPECT_EQ(CountOpen(name), 0);
    }
  }
}

TEST_F(PopupTest, TheSmallPopupIsAcceptedOrDeclinedButNeverBoth) {
  int declined = 0;
  // Both orders are run and the totals checked at the end. The first round may only pay and the
  // second only decline, so each count ends at 1; a popup that did both would bring them to 2.
  for (const auto& [first, second] :
       {std::pair{"ButtonOne", "CloseButton"}, {"CloseButton", "ButtonOne"}}) {
    Manager().CreateMiniPopup(text, BetterPopupButton("OKAY", till, [&] { till->Pay(); }),
                              {till, [&] { ++declined; }});
    RunSeconds(0.4f);
    EXPECT_TRUE(Tap(first) && Tap(second));
    RunSeconds(0.4f);
  }
  EXPECT_EQ(till->payments, 1);
  EXPECT_EQ(declined, 1);
}

TEST_F(PopupTest, TheBackKeyDuringTheOpeningLeavesNoLockBehind) {
  Manager().CreatePopup(text, text, false);
  // The lock is in place as soon as the popup is created, before any frame runs, which leaves the
  // back key a chance to interrupt the opening.
  EXPECT_TRUE(Utils::InputLock::IsLocked());
  PressBack();
  RunFrames(2);
  // Both must go: a lock left without its popup would keep the game shut with nothing on screen to
  // open it.
  EXPECT_FALSE(FindObject("Popup") || FindObjectWithTag("InputLock"));
}

// The standard popup always goes on the back key, even without its close button; the tutorial's
// only where closing is allowed. One press closes all of them at once.
TEST_F(PopupTest, OnePressOfTheBackKeyClosesEveryPopupThatAllowsIt) {
  Manager().CreatePopup(text, text, /*allowClose=*/false);
  Manager().CreateFTUEPopup(text, text, {}, /*allowClose=*/true);
  Manager().CreateFTUEPopup(text, text, {}, /*allowClose=*/false);
  RunSeconds(0.5f);
  EXPECT_FALSE(FindObject("Popup/PopupContainer/CloseButton"));
  PressBack();
  RunFrames(2);
  EXPECT_EQ(CountOpen("Popup"), 0);
  EXPECT_EQ(CountOpen("PopupFTUE"), 1);
  // The flag is down although the tutorial popup that refuses to close still stands.
  EXPECT_FALSE(Manager().IsPopupActive);
  EXPECT_FALSE(FindObject("PopupFTUE/PopupContainer/CloseButton"));
}

// One row of the reward table: cash, premium and reason go in, and the other three are what the
// popup must show.
struct Reward {
  int cash;
  int premium;
  const char* reason;
  const char* text;
  const char* picture;
  // Coins expected to fly, without the template they are copied from.
  int coins;
};

TEST_F(PopupTest, TheRewardPopupTellsTheAmountsAndShowersCoinsToMatch) {
  // Horseshoes change picture between 10 and 11: 10 gives Gold02 with 8 coins, 11 gives Gold03
  // with 16. A reason is put in front with a space, so a reward of nothing reads "OK " with the
  // space at its end, while an empty reason adds none.
  for (const Reward& reward : {
           Reward{250, 0, "", "250 cash is in your wallet!", "Cash01", 4},
           Reward{100001, 0, "", "100,001 cash is in your wallet!", "Cash04", 16},
           Reward{0, 5, "", "5 horseshoes are in your wallet!", "Gold01", 4},
           Reward{0, 10, "", "10 horseshoes are in your wallet!", "Gold02", 8},
           Reward{0, 11, "", "11 horseshoes are in your wallet!", "Gold03", 16},
           Reward{1500, 20, "OK", "OK 1,500 cash and 20 horseshoes are in your wallet!",
                  "GoldAndCash01", 10},
           Reward{0, 0, "OK", "OK ", "Cash01", 4},
       }) {
    SCOPED_TRACE(reward.text);
    Manager().CreateRewardPopup(reward.cash, reward.premium, reward.reason);
    const Ref<Object> popup = Manager().ScreenParentPopup->Find("RewardPopup");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Find("PopupContainer/BodyLabel")->Get<Label>()->Text(), reward.text);
    EXPECT_EQ(popup->Find("PopupContainer/RewardIcon")->Get<Sprite>()->SpriteName(),
              reward.picture);
    // The template among them stays behind.
    EXPECT_EQ(popup->GetAllInChildren<DooberLarge>(true).size(), reward.coins + 1u);
    // No frame runs between rounds, so the old popup is renamed to keep the next Find from meeting
    // it in place of the new one.
    popup->SetName("Done");
    popup->Destroy();
  }
}

// Payments hang on the callback, so the back key must not skip it, nor a second tap repeat it.
TEST_F(PopupTest, TheRewardCallbackRunsOnceHoweverThePopupCloses) {
  // In the first entry && is used for its order: the close button is tapped only if the collect
  // tap landed. The last entry presses the key 0.2 seconds into the closing, when the callback
  // could run a second time.
  const std::vector<std::pair<std::string, std::function<void()>>> closings = {
      {"collect twice", [] { Tap("ButtonOne") && Tap("CloseButton"); }},
      {"back key", [] { PressBack(); }},
      {"collect, then back key while it shrinks",
       [this] {
         Tap("ButtonOne");
         RunSeconds(0.2f);
         PressBack();
       }},
  };
  for (const auto& [name, close] : closings) {
    SCOPED_TRACE(name);
    till->payments = 0;
    Manager().CreateRewardPopup(300, 0, "", {till, [this] { till->Pay(); }});
    RunSeconds(0.4f);
    close();
    RunSeconds(1.2f);
    EXPECT_EQ(till->payments, 1);
    EXPECT_EQ(CountOpen("RewardPopup"), 0);
    RunSeconds(3);
  }
}

TEST_F(PopupTest, ThePlayersCardShowsWhatTheLeaderboardKnows) {
  const PopupButton block("OKAY", till, "Pay");
  // Closing is not allowed here, so the card must come without a close button. No picture is given
  // either, which leaves PlayerPic in place and no PlayerRawPic.
  Manager().CreateUserPopup({.nickName = "Wren", .tier = "TIER 3", .countryCodeSpriteName = "fr"},
                            /*allowClose=*/false, block, {}, /*isBlocked=*/true);
  RunSeconds(0.5f);
  const auto labelOf = [](std::string_view path) {
    return FindObject(path)->Get<Label>()->ShownText();
  };
  EXPECT_EQ(labelOf("UserPopup/PopupContainer/Header/Title"), "PLAYER INFO");
  EXPECT_EQ(labelOf("UserPopup/PopupContainer/PlayerName"), "Wren");
  EXPECT_EQ(labelOf("UserPopup/PopupContainer/Tier"), "TIER 3");
  EXPECT_EQ(FindObject("UserPopup/PopupContainer/FlagIcon")->Get<Sprite>()->SpriteName(), "fr");
  EXPECT_FALSE(FindObject("UserPopup/PopupContainer/CloseButton"));
  EXPECT_TRUE(FindObject("UserPopup/PopupContainer/Portrait/PlayerPic"));
  EXPECT_FALSE(FindObject("UserPopup/PopupContainer/Portrait/PlayerRawPic"));

  // A code that names no flag of ours, from another player's device, keeps the standard flag.
  Manager().CloseAnyPopups();
  // Gives the closed card a frame to go, so that the path below finds the new one.
  RunFrames(1);
  // The name comes from outside and is not even a plain file name; the card has to fall back to
  // "gb".
  Manager().CreateUserPopup({.nickName = "Ash", .countryCodeSpriteName = "../zz"}, true);
  RunFrames(1);
  EXPECT_EQ(FindObject("UserPopup/PopupContainer/FlagIcon")->Get<Sprite>()->SpriteName(), "gb");
}

// A popup asked for without what it shows is one error, and the game goes on.
TEST_F(PopupTest, APopupThatIsNotThereIsOneErrorAndTheGameGoesOn) {
  const std::vector<std::function<void()>> factories = {
      [] { Manager().CreateMysteryBoxPopup(nullptr); },
  };
  for (const auto& open : factories) {
    open();
    RunFrames(1);
    // Exactly one entry: silence would hide the mistake, and more would mean that the call went on
    // after noticing it.
    EXPECT_EQ(log.Take().size(), 1u);
  }
  // An ordinary popup must still open, take a tap and pay, which it could not do if the failed one
  // had left input locked.
  Manager().CreatePopup(text, text, true, PopupButton("OKAY", till, "Pay"));
  RunSeconds(0.5f);
  EXPECT_TRUE(Tap("ButtonOne"));
  EXPECT_EQ(till->payments, 1);
}

}  // namespace

namespace {

// A fixture of its own, because the HUD is asked for in the constructor of UiTest and PopupTest
// does without it.
class PopupOverHudTest : public UiTest {
 protected:
  PopupOverHudTest() : UiTest(/*withHud=*/true) {}
};

// While a popup is up the back key belongs to it, so the HUD's back button goes, and comes back
// only if it was there.
TEST_F(PopupOverHudTest, ThePopupLeavesTheBackButtonAsItFoundIt) {
  ASSERT_TRUE(HUDScript::Instance);
  const LocalizedString text = LocalizedString::Verbatim("Hay");
  for (const bool wasShown : {true, false}) {
    wasShown ? HUDScript::Instance->EnableBackButton() : HUDScript::Instance->DisableBackButton();
    Manager().CreateFTUEPopup(text, text, {}, true);
    EXPECT_TRUE(Manager().IsPopupActive);
    // Checked before any frame runs: the back button goes in the same call that creates the popup.
    EXPECT_FALSE(HUDScript::Instance->IsBackButtonVisible());
    RunSeconds(0.5f);
    EXPECT_TRUE(Tap("CloseButton"));
    RunSeconds(0.5f);
    EXPECT_FALSE(Manager().IsPopupActive);
    // Run for both starting states, as a popup that simply switched the button on when closing
    // would pass the first round alone.
    EXPECT_EQ(HUDScript::Instance->IsBackButtonVisible(), wasShown);
  }
}

}  // namespace
