/*
 * Drives one text field with key, text and composition events and checks its text, label, caret
 * and submit call. The fixture shows the field and taps it, so a test starts with the focus taken
 * and the field empty. Each event runs a frame, so the display has caught up before the next
 * check.
 */
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

class UiTextField : public UiTest {
 protected:
  UiTextField() {
    Show(
        R"("Name": {"Widget": {"size": [300, 64]}, "TextField": {"maxLength": 5, "onSubmit": "OnText"},
              "children": {"Text": {"Label": {"font": "Fonts/Body", "size": [280, 40], "align": "left"}},
                           "Caret": {"Widget": {"size": [2, 30]}}, "Placeholder": {}}})");
    field = The<TextField>("Name");
    Tap({0, 0});
  }

  void Press(Key key) { Send(KeyEvent{key, true}); }

  Ref<TextField> field;
};

TEST_F(UiTextField, ItCountsAndErasesWholeCharacters) {
  // The accented e, the horse, the thumb with its skin tone, a and b make five characters. The
  // line break is dropped without counting.
  Send(TextEvent{"e\u0301\n馬👍🏽ab-too-long"});
  EXPECT_EQ(field->Text(), "e\u0301馬👍🏽ab");
  Press(Key::Left);
  Press(Key::Left);
  Press(Key::Backspace);
  Press(Key::Home);
  // With nothing before the caret this changes nothing, and Delete then takes the accented e.
  // Three characters remain, so only X and Y fit.
  Press(Key::Backspace);
  Press(Key::Delete);
  Send(TextEvent{"XYZ"});
  Press(Key::Enter);
  EXPECT_THAT(TakeHeard(), ElementsAre("text XY馬ab"));
  EXPECT_FALSE(field->HasFocus());
}

TEST_F(UiTextField, ACompositionShowsButCountsOnlyOnceItIsCommitted) {
  Send(TextEvent{"a"});
  Send(CompositionEvent{"うま"});
  Press(Key::Backspace);
  EXPECT_EQ(The<Label>("Text")->Text(), "aうま");
  EXPECT_EQ(field->Text(), "a");
  Send(TextEvent{"馬"});
  EXPECT_EQ(The<Label>("Text")->Text(), "a馬");
}

TEST_F(UiTextField, ATapPlacesTheCaretAndOneElsewhereEndsTheTyping) {
  Send(TextEvent{"bc"});
  // Inside the field, whose edge is at -150, but left of the text, which starts at -140: the caret
  // goes before the b.
  Tap({-145, 0});
  Send(TextEvent{"a"});
  Tap({400, 0});
  Send(TextEvent{"z"});
  EXPECT_EQ(field->Text(), "abc");
  EXPECT_FALSE(At("Placeholder")->IsActive());
  field->SetText("");
  EXPECT_TRUE(At("Placeholder")->IsActive());
}

TEST_F(UiTextField, TheCaretFindsItsPlaceOnceAPopupHasGrown) {
  At("Name")->SetLocalScale(0);
  field->SetText("Bay");
  At("Name")->SetLocalScale(1);
  RunFrames(1);
  EXPECT_NEAR(At("Caret")->LocalPosition().x, -140 + The<Label>("Text")->GetLayout().Size().x, 1);
}

TEST_F(UiTextField, TheKeyboardGoesWithAFieldThatIsDestroyed) {
  EXPECT_TRUE(Input::TextArea());
  At("Name")->Destroy();
  RunFrames(1);
  Send(TextEvent{"a"});
  EXPECT_FALSE(Input::TextArea());
}

}  // namespace
}  // namespace engine
