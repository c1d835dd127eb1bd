/*
 * Checks small UI widgets: a segment bar, the offline sign, a switch, the language and country
 * pickers, cross-fading texts and pictures, sparkles and a censored label. Some are written as
 * JSON in the test, others come from the game's own prefabs. Each test drives its widget by method
 * calls or taps, runs the clock past the widget's timers, and reads the sprites, labels or
 * settings that result.
 */
#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/foundation/core/DeviceSettings.h"
#include "game/foundation/device/WDProfanityFilter.h"
#include "game/ui/widgets/CountrySelectorPopupComponent.h"
#include "game/ui/widgets/CrossFadeImage.h"
#include "game/ui/widgets/CrossFadeText.h"
#include "game/ui/widgets/LanguageSelector.h"
#include "game/ui/widgets/NetStatusComponent.h"
#include "game/ui/widgets/OnOffSwitch.h"
#include "game/ui/widgets/SegmentBar.h"
#include "game/ui/widgets/SparkleParticle.h"
#include "game/ui/widgets/Sparkles.h"
#include "tests/game/GameTest.h"
#include "tests/game/Tap.h"

namespace {

class WidgetsTest : public GameTest {
 protected:
  WidgetsTest() { ui = Make(R"({"UiRoot": {}})"); }

  // A bar of ten segments with its count.
  Ref<SegmentBar> MakeBar() {
    std::string segments;
    for (int i = 1; i <= 10; ++i) {
      segments +=
          fmt::format(R"({}"{}": {{"Sprite": {{"sprite": "White"}}}})", i > 1 ? "," : "", i);
    }
    return Make(fmt::format(
                    R"({{"SegmentBar": {{"Segments": "Row/*", "SegmentStatusLabel": "Count"}},
      "children": {{"Row": {{"children": {{{}}}}}, "Count": {{"Label": {{"text": ""}}}}}}}})",
                    segments),
                ui)
        ->Get<SegmentBar>();
  }
  // A segment counts as lit when its alpha equals the bar's active alpha exactly.
  static int LitSegments(const SegmentBar& bar) {
    return static_cast<int>(std::ranges::count_if(
        bar.Segments, [&](const Ref<Sprite>& s) { return s->Alpha() == bar._activeAlpha; }));
  }

  Ref<Object> ui;
};

TEST_F(WidgetsTest, ASegmentBarLightsWhatItCanAndSaysHowMany) {
  const Ref<SegmentBar> bar = MakeBar();
  struct Case {
    int asked;
    bool animate;
    int lit;
    std::string label;
    int punched;  // The segment that punches, from 1; 0 for none.
  };
  // Covers a normal count, an empty bar and one asked for too much: 12 is cut to 10, and the log
  // says so. The last case is not animated, so nothing punches although all ten are lit.
  for (const Case& c : {Case{3, true, 3, "3/10", 3}, Case{0, true, 0, "0/10", 0},
                        Case{12, false, 10, "10/10", 0}}) {
    bar->SetActiveSegments(c.asked, c.animate);
    EXPECT_EQ(LitSegments(*bar), c.lit) << c.asked;
    EXPECT_EQ(bar->SegmentStatusLabel->Text(), c.label);
    for (int i = 0; i < 10; ++i) {
      // Only the last lit segment punches. The index starts at 0 and punched at 1, so for 3 asked
      // it is index 2.
      EXPECT_EQ(Tweens::IsTweening(bar->Segments[i]->GetObject()), i + 1 == c.punched)
          << c.asked << " " << i;
    }
    // Lets the punch finish, or the next case would still find it tweening.
    RunSeconds(0.5f);
  }
  EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr(
                              "Trying to activate more segments than exist! 12 vs 10")));
  // With every segment lit there is no inactive one, and the bar gives its last segment instead of
  // nothing. With 4 lit it gives index 4, the fifth.
  EXPECT_EQ(bar->GetNextInactiveSegment().Get(), &bar->Segments.back()->GetObject());
  bar->SetActiveSegments(4, false);
  EXPECT_EQ(bar->GetNextInactiveSegment().Get(), &bar->Segments[4]->GetObject());
}

TEST_F(WidgetsTest, TheOfflineSignLooksEveryFiveSecondsAndOnlyWhileShown) {
  const auto status = Make(R"({"NetStatusComponent": {}, "children": {
    "StatusIcon": {"active": false, "Sprite": {"sprite": "HudOffline"}}}})",
                           ui)
                          ->Get<NetStatusComponent>();
  status->SetVisibility(true);
  RunFrames(1);
  const Object& icon = status->StatusIcon->GetObject();
  // Cut only after the first frame, so the sign's first look may have found the network up. At 4 s
  // the next look is not due and the icon stays off; at 5.5 s it has been made.
  device->Device().SwitchNetwork(false);
  RunSeconds(4);
  EXPECT_FALSE(icon.IsActive());
  RunSeconds(1.5f);
  EXPECT_TRUE(icon.IsActive());
  EXPECT_TRUE(Tweens::IsTweening(status->StatusIcon));

  // While hidden the sign does not look at all: 11 s would hold two looks, yet the icon still
  // shows the old state. Once shown again it catches up within one interval.
  status->SetVisibility(false);
  device->Device().SwitchNetwork(true);
  RunSeconds(11);
  EXPECT_TRUE(icon.IsActive());
  status->SetVisibility(true);
  RunSeconds(5.5f);
  EXPECT_FALSE(icon.IsActive());
}

TEST_F(WidgetsTest, TwoQuickTapsOnASwitchToggleItOnce) {
  Instantiate(Prefab::Load("Prefabs/UIComponents/OnOffSwitch"), ui);
  RunFrames(1);
  const auto onOff = FindObject("OnOffSwitch")->Get<OnOffSwitch>();
  ASSERT_TRUE(onOff->IsOn());
  EXPECT_TRUE(Tap("OnOffSwitch"));
  // The result of this tap is left open, because the switch takes no new one while it is still
  // sliding. The setting below shows that only the first tap counted.
  Tap("OnOffSwitch");
  // The default passed in is the opposite of the expected value, so a setting that was never
  // stored would fail the check. The same holds for the second read below.
  EXPECT_FALSE(Wendrel::Utils::DeviceSettings::IsEnabled("setting.music", true));
  EXPECT_EQ(onOff->statusLabel->Text(), iLoc::T("OFF").ToString());
  // Time for the knob to reach its end, after which the switch can be tapped again.
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(onOff->sprite->GetObject().LocalPosition().x, OnOffSwitch::OffX);
  EXPECT_TRUE(Tap("OnOffSwitch"));
  EXPECT_TRUE(Wendrel::Utils::DeviceSettings::IsEnabled("setting.music", false));
  EXPECT_EQ(onOff->statusLabel->Text(), iLoc::T("ON").ToString());
}

TEST_F(WidgetsTest, TheLanguageArrowsGoRoundInBothDirections) {
  Instantiate(Prefab::Load("Prefabs/UIComponents/LanguageSelector"), ui);
  RunFrames(1);
  const auto selector = FindObject("LanguageSelector")->Get<LanguageSelector>();
  // Turkish is the last language in the selector's order and English the first, so one step right
  // and one step left both cross the end of the list.
  iLoc::Instance->SetLanguage(iLoc::Language::Turkish);
  selector->OnArrowRight();
  EXPECT_EQ(iLoc::Instance->CurLanguage(), iLoc::Language::English);
  EXPECT_EQ(selector->CurLangLabel->Text(), "ENGLISH");
  selector->OnArrowLeft();
  EXPECT_EQ(iLoc::Instance->CurLanguage(), iLoc::Language::Turkish);
  EXPECT_EQ(selector->CurLangLabel->Text(), "TÜRK");
}

TEST_F(WidgetsTest, CrossFadingTextsBeginWithTheSecondAndGoRound) {
  const auto fader = Make(R"({"Label": {"text": ""},
    "CrossFadeText": {"TextStrings": ["ON", "OFF", "OKAY"], "FadeTime": 1}})",
                          ui)
                         ->Get<Label>();
  std::vector<std::string> shown;
  // The samples fall at 0.5, 5.5, 10.5 and 15.5 s, between changes, with one change in each step
  // of five seconds. The fourth sample is the second text again, which proves the return to the
  // start.
  RunSeconds(0.5f);
  for (int i = 0; i < 4; ++i) {
    shown.push_back(fader->Text());
    RunSeconds(5);
  }
  EXPECT_THAT(shown, testing::ElementsAre(iLoc::T("OFF").ToString(), iLoc::T("OKAY").ToString(),
                                          iLoc::T("ON").ToString(), iLoc::T("OFF").ToString()));
}

TEST_F(WidgetsTest, TheGoldenTackPicturesTickOnlyWhatIsUnlocked) {
  // Unlocked before the component is made. Of the three pictures only IconCrown belongs to an
  // unlocked item.
  Player().UnlockAwardItem("GOLDEN_REINS");
  const Ref<Object> tack = Make(R"({"Sprite": {"sprite": "IconWhip"},
    "CrossFadeImage": {"Images": ["IconWhip", "IconBox", "IconCrown"], "CompleteCheck": "Check"},
    "children": {"Check": {"Sprite": {"sprite": "IconCheck"}}}})",
                                ui);
  const auto image = tack->Get<Sprite>();
  const Object& check = *tack->Find("Check");
  RunSeconds(0.5f);
  // Seven steps take the three pictures round twice and begin a third time, so the tick must go
  // off again as well as come on.
  for (int step = 0; step < 7; ++step) {
    EXPECT_EQ(check.IsActive(), image->SpriteName() == "IconCrown") << image->SpriteName();
    RunSeconds(5);
  }
}

TEST_F(WidgetsTest, ThePickerListsEveryFlagAndAPickClosesIt) {
  const auto picker = Instantiate(Prefab::Load("Prefabs/UIComponents/CountrySelector"), ui)
                          ->Get<CountrySelectorPopupComponent>();
  std::string picked;
  CountrySelectorPopupComponent::OnCountrySelected.Subscribe(
      ui, [&](const std::string& code) { picked = code; });
  picker->Show();
  // Gives the picker time to fill its table.
  RunSeconds(0.2f);
  const Object& table = picker->FlagTable->GetObject();
  EXPECT_EQ(table.ChildCount(), static_cast<int>(SpriteAtlas::SpritesOf("Flags").size()));
  // The template cell is destroyed once the flags are made, so it does not add to the count above.
  EXPECT_FALSE(picker->FlagContainerTemplate);
  // The cells are named by country code, and the icon inside one is what gets pressed.
  picker->OnFlagIconPressed(table.Find("FR")->Find("FlagIcon"));
  EXPECT_EQ(picked, "FR");
  EXPECT_FALSE(picker->GetObject().IsActive());
}

TEST_F(WidgetsTest, SparklesMakeTenFromTheirTemplateAndStopTogether) {
  const Ref<Object> burst = Make(R"({"Sparkles": {}, "children": {
    "Sparkle": {"Sprite": {"sprite": "Sparkle"}, "SparkleParticle": {"SparkleColors": ["glint"]}}}})",
                                 ui);
  // The argument includes inactive objects, so the switched-off template is counted with the ten
  // copies. They exist as soon as the object is made, with no frame run.
  const auto sparkles = burst->GetAllInChildren<SparkleParticle>(true);
  EXPECT_EQ(sparkles.size(), 11u);  // The template stays, switched off.
  EXPECT_FALSE(burst->Find("Sparkle")->IsActive());
  burst->Get<Sparkles>()->Reset();
  RunSeconds(0.5f);
  const auto moving = std::ranges::count_if(
      sparkles, [](const auto& s) { return Tweens::IsTweening(s->GetObject()); });
  EXPECT_EQ(moving, 10);
  burst->Get<Sparkles>()->StopAnimating();
  // Without the argument only active objects are found, so zero means that all ten were switched
  // off.
  EXPECT_EQ(burst->GetAllInChildren<SparkleParticle>().size(), 0u);
}

TEST_F(WidgetsTest, ABlockedNameIsCensoredOnceWhenTheLabelStarts) {
  // The word must be in the dictionary before the label starts, because the check runs only once.
  WDProfanityFilter::AddWordToProfaneDictionary("nag");
  const auto label =
      Make(R"({"Label": {"text": "nag"}, "ProfanityFreeLabel": {}})", ui)->Get<Label>();
  RunFrames(1);
  EXPECT_EQ(label->Text(), "n**");
  // A text set later is shown as it is: the label does not watch for changes.
  label->SetText("nag");
  RunFrames(1);
  EXPECT_EQ(label->Text(), "nag");
}

}  // namespace
