/*
 * Drives the title, age gate, options and share screens by taps and direct calls, then checks
 * where the player ends up, what was stored and which texts show. A screen can only be reached if
 * its prefab exists, so bare prefabs are written before anything leads to them. Popups and changes
 * of screen take time, which is why seconds are run between a tap and the check that follows it.
 * Where a request is refused, the expected log line is taken and compared as well.
 */
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextField.h"
#include "game/data/horses/Horse.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/foundation/assets/CurrentBundleVersion.h"
#include "game/foundation/device/WDNativeUtils.h"
#include "game/foundation/device/WDScreenshotMaker.h"
#include "game/ui/popups/PopupMiniScript.h"
#include "game/ui/screens/AgeSelectionScreenScript.h"
#include "game/ui/screens/CustomerSupportScreen.h"
#include "game/ui/screens/IntroScreenScript.h"
#include "game/ui/screens/OptionsScreenScript.h"
#include "game/ui/widgets/CountrySelectorPopupComponent.h"
#include "game/ui/widgets/LanguageSelector.h"
#include "tests/game/Tap.h"
#include "tests/game/ui/FrontEndTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Gives -1 while no answer has been stored, which keeps that apart from a refusal, 0, and a
// consent, 1.
int StoredConsent() { return platform::Current().Settings().GetInt("AcceptedDataCollection", -1); }

std::string LabelText(std::string_view path) { return FindObject(path)->Get<Label>()->Text(); }

TEST_F(FrontEndTest, TheTitleLeadsNewAndUnagedPlayersToTheAgeGateAndOthersOn) {
  // The age is looked at before the phase: age 3 goes to the age gate even in phase 3, while 4,
  // the lowest age the gate offers, goes on. From there phase 0 leads to the horse's appearance
  // and phase 2 to the main menu.
  for (const auto& [isNew, age, phase, next] : {std::tuple{true, 0, 0, Screens::SCREEN_AGESELECT},
                                                {false, 0, 3, Screens::SCREEN_AGESELECT},
                                                {false, 3, 3, Screens::SCREEN_AGESELECT},
                                                {false, 4, 0, Screens::SCREEN_HORSEAPPEARANCE},
                                                {false, 30, 0, Screens::SCREEN_HORSEAPPEARANCE},
                                                {false, 30, 2, Screens::SCREEN_MAINMENU}}) {
    Player().SetIsNewUser(isNew);
    Player().SetAge(age);
    Player().SetFtuePhaseIndex(phase);
    EXPECT_EQ(IntroScreenScript::NextScreenFor(Player()), next) << age << " " << phase;
  }
}

TEST_F(FrontEndTest, PlayingAsAGuestLeavesTheTitleOnceAndTheProfileIsNoLongerNew) {
  GiveScreens({Screens::SCREEN_AGESELECT});
  Open(Screens::SCREEN_INTRO);
  EXPECT_FALSE(IsShown("GoogleButton"));
  ASSERT_TRUE(Tap("PlayButton"));
  // The result of the second tap is ignored on purpose: whether or not it lands, the player must
  // leave the title once and arrive at the age gate.
  Tap("PlayButton");
  RunSeconds(1.5f);
  EXPECT_EQ(Current(), Screens::SCREEN_AGESELECT);
  EXPECT_FALSE(Player().isNewUser());
}

// Without a client nobody can sign in, and the player stays to choose again.
TEST_F(FrontEndTest, AGoogleSignInWithoutAnAnswerLeavesThePlayerOnTheTitle) {
  Open(Screens::SCREEN_INTRO);
  // The handler is called directly because the Google button is not shown in this set-up, so there
  // is nothing to tap.
  FindComponent<IntroScreenScript>()->OnGoogleSelect();
  RunSeconds(1.5f);
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Signing in with Google is unavailable")));
  EXPECT_EQ(Current(), Screens::SCREEN_INTRO);
  EXPECT_TRUE(Player().isNewUser());
}

class AgeGateTest : public FrontEndTest {
 protected:
  AgeGateTest() {
    // The next screen's prefab is written before the gate opens, so that continuing has somewhere
    // to go.
    GiveScreens({Screens::SCREEN_HORSEAPPEARANCE});
    Open(Screens::SCREEN_AGESELECT);
  }
  static Ref<AgeSelectionScreenScript> Gate() { return FindComponent<AgeSelectionScreenScript>(); }
};

TEST_F(AgeGateTest, ListsTheAgesInOrderAndTakesTwelveFromAnUntouchedList) {
  const auto entries = Gate()->ScrollGrid->GetObject().Children();
  // Ages 4 to 99 make 96 entries.
  ASSERT_THAT(entries, SizeIs(96));
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry->Name());
  // The names are padded to two digits, so sorting them as text gives the order of the numbers,
  // and the tenth is 4 + 9 = 13. The label shows the age without the zero.
  std::ranges::sort(names);
  EXPECT_EQ(names.front(), "04");
  EXPECT_EQ(names[9], "13");
  EXPECT_EQ(names.back(), "99");
  EXPECT_EQ(FindObject("04")->GetInChildren<Label>()->Text(), "4");

  // The consent popup is answered first and given half a second to close before the button below
  // it is tapped.
  ASSERT_TRUE(Tap("ButtonOne"));
  RunSeconds(0.5f);
  ASSERT_TRUE(Tap("ContinueButton"));
  Tap("ContinueButton");
  RunSeconds(2);
  EXPECT_EQ(Player().age(), 12);
  EXPECT_EQ(Current(), Screens::SCREEN_HORSEAPPEARANCE);
}

TEST_F(AgeGateTest, StoresTheConsentEitherWayAndGoesOnWithTheChosenAge) {
  ASSERT_TRUE(Tap("ButtonTwo"));
  RunSeconds(0.5f);
  EXPECT_EQ(StoredConsent(), 0);
  // The popup is gone after the first answer, so the consent is given by a direct call; it must
  // overwrite the stored refusal.
  Gate()->SaveConfirmDataCollection();
  EXPECT_EQ(StoredConsent(), 1);

  // The list jumps without scrolling, and two frames run so that the new centre is known before
  // the age is read from it.
  Gate()->Centerer->CentreOn(FindObject("37"), /*atOnce=*/true);
  RunFrames(2);
  Gate()->OnContinueClicked();
  RunSeconds(2);
  EXPECT_EQ(Player().age(), 37);
}

TEST_F(AgeGateTest, TheTermsOpenOnlyWhenConfirmedAndOnlyWithAnAddress) {
  ASSERT_TRUE(Tap("ButtonOne"));
  RunSeconds(0.5f);
  // The deployment has no address, so the layout has no button for it.
  EXPECT_FALSE(IsShown("TermsButton"));
  // The first ButtonOne answered the consent popup; this call brings up another question, and the
  // second ButtonOne confirms it. With no address set, the confirmation ends in a log line and
  // opens nothing.
  Gate()->OnTosClicked();
  RunSeconds(0.5f);
  ASSERT_TRUE(Tap("ButtonOne"));
  RunSeconds(0.5f);
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("No address is set for termsUrl")));
  EXPECT_THAT(device->Device().Opened(), IsEmpty());
}

class OptionsTest : public FrontEndTest {
 protected:
  OptionsTest() {
    startUp->Add<WDNativeUtils>();
    // The name is set before the screen opens, since the screen fills its field from the profile.
    Player().SetNickName("Ada");
    Open(Screens::SCREEN_OPTIONS);
  }
  static Ref<OptionsScreenScript> Options() { return FindComponent<OptionsScreenScript>(); }
  // Changes the text of the field only; the profile keeps its name until the screen is closed.
  static void Nickname(std::string_view text) { Options()->NickNameLabel->SetText(text); }
};

TEST_F(OptionsTest, ShowsTheVersionTheIdentityAndTheDevicesCountry) {
  EXPECT_EQ(Options()->AppVersionLabel->Text(),
            "App version [US]: " + CurrentBundleVersion::version());
  EXPECT_EQ(Options()->UserIdLabel->Text(), "ID: " + AWSManager::Instance->GetCognitoId());
  EXPECT_EQ(Options()->CloudVersionLabel->Text(), "Cloud save v1 Env: unknown");
  EXPECT_EQ(Options()->NickNameLabel->Text(), "Ada");
  // The code is shown in capitals while the flag's sprite has a lower-case name, so the two are
  // checked apart.
  EXPECT_EQ(Options()->CountryCodeLabel->Text(), "US");
  EXPECT_EQ(Options()->CountryFlagIcon->SpriteName(), "us");
  EXPECT_FALSE(Options()->SupportScreen->GetObject().IsActive());
  EXPECT_FALSE(Options()->CountrySelector->GetObject().IsActive());
}

TEST_F(OptionsTest, AChosenCountryIsStoredInLowerCaseAndShown) {
  Options()->OnShowCountrySelector();
  RunSeconds(0.5f);
  // The flag's object is named "FR", yet the setting and the sprite use "fr"; only the label keeps
  // the capitals. The choice also closes the selector.
  FindComponent<CountrySelectorPopupComponent>()->OnFlagIconPressed(FindObject("FR"));
  EXPECT_EQ(platform::Current().Settings().GetString(PlayerPrefKeys::CountryCodeOverride), "fr");
  EXPECT_EQ(Options()->CountryFlagIcon->SpriteName(), "fr");
  EXPECT_EQ(Options()->CountryCodeLabel->Text(), "FR");
  EXPECT_FALSE(Options()->CountrySelector->GetObject().IsActive());
}

TEST_F(OptionsTest, ABlankNicknameIsRefusedAndAnyOtherKeptAsTyped) {
  // Another screen is opened first so that closing the options has one to return to.
  GiveScreens({"Elsewhere"});
  Open("Elsewhere");
  Open(Screens::SCREEN_OPTIONS);
  // Spaces alone count as blank, but the accepted name keeps its trailing space: the text is
  // trimmed for the check and not for storing.
  for (const char* blank : {"", "   "}) {
    Nickname(blank);
    Options()->OnCloseClicked();
    RunSeconds(0.5f);
    const Ref<PopupMiniScript> popup = FindComponent<PopupMiniScript>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->BodyLabel->Text(), iLoc::T("popupNoNickName").ToString());
    // The popup is closed in each pass, so the next one finds its own popup and not the one left
    // over.
    popup->OnCloseClicked();
    RunSeconds(0.5f);
    EXPECT_EQ(Current(), Screens::SCREEN_OPTIONS);
    EXPECT_EQ(Player().nickName(), "Ada");
  }
  Nickname("Ada ");
  Options()->OnCloseClicked();
  RunSeconds(1.5f);
  EXPECT_EQ(Player().nickName(), "Ada ");
  EXPECT_EQ(Current(), "Elsewhere");
}

TEST_F(OptionsTest, TheSupportPanelGrowsOverItsVeilAndShrinksAway) {
  const Ref<Object> panel = Options()->SupportScreen->GetObject();
  const Ref<Object> container = Options()->SupportScreen->Container;
  ASSERT_TRUE(Tap("SupportButton"));
  RunSeconds(0.5f);
  EXPECT_TRUE(Options()->SupportScreen->Scrim->IsActiveInHierarchy());
  EXPECT_FLOAT_EQ(container->LocalScale().x, 1);
  Options()->SupportScreen->OnCloseButtonPressed(Options()->SupportScreen->CloseButton);
  RunSeconds(0.5f);
  EXPECT_FALSE(Options()->SupportScreen->Scrim->IsActive());
  EXPECT_FLOAT_EQ(container->LocalScale().x, 0);
  // The panel's own object stays active throughout; opening and closing work through the veil and
  // the container's scale, which goes from 1 to 0.
  EXPECT_TRUE(panel->IsActive());
}

// Every label of the options, also those that the screen fills itself, shows a language chosen
// there just as a screen opened in that language does: no text keeps the old one, nor its capitals.
TEST_F(OptionsTest, ALanguageChosenHereShowsAtOnceAsOnAScreenOpenedInIt) {
  // Pairs each label's name with the text as drawn, so a mismatch tells which label kept the old
  // language.
  const auto shown = [] {
    std::vector<std::pair<std::string, std::string>> labels;
    for (const Ref<Label>& label : Options()->GetObject().GetAllInChildren<Label>()) {
      labels.emplace_back(label->GetObject().Name(), label->ShownText());
    }
    return labels;
  };
  const auto english = shown();
  FindComponent<LanguageSelector>()->OnArrowLeft();
  RunSeconds(0.5f);
  ASSERT_EQ(iLoc::Instance->CurLanguage(), iLoc::Language::Turkish);
  const auto changed = shown();
  // Without this check the comparison at the end would also pass if no text had changed at all.
  EXPECT_NE(changed, english);

  GiveScreens({"Elsewhere"});
  // Leaving and coming back fills the options anew in the chosen language, which gives the texts
  // to compare with.
  Open("Elsewhere");
  Open(Screens::SCREEN_OPTIONS);
  EXPECT_EQ(changed, shown());
}

class ShareTest : public FrontEndTest {
 protected:
  ShareTest() {
    startUp->Add<WDNativeUtils>();
    startUp->Add<WDScreenshotMaker>();
    GiveScreens({Screens::SCREEN_MAP()});
    Open(Screens::SCREEN_SHARE);
  }
};

TEST_F(ShareTest, NamesTheHorseAndKeepsItsButtonsOutOfThePicture) {
  const auto horse = UserHorseManager::GetActiveHorse();
  EXPECT_EQ(LabelText("Plate/Horse"), horse->name());
  EXPECT_EQ(LabelText("Plate/Jockey"), horse->jockeyname());

  ASSERT_TRUE(Tap("ShareButton"));
  // The buttons go in the same frame as the tap and stay away for two more. They return after the
  // picture is taken, and the share sheet opens no earlier than that.
  EXPECT_FALSE(IsShown("ShareButton") || IsShown("ExitButton"));
  RunFrames(2);
  EXPECT_FALSE(IsShown("ShareButton") || IsShown("ExitButton"));
  EXPECT_THAT(device->Device().Opened(), IsEmpty());
  RunFrames(3);
  EXPECT_TRUE(IsShown("ShareButton") && IsShown("ExitButton"));
  EXPECT_THAT(device->Device().Opened(), SizeIs(1));
  EXPECT_THAT(device->Device().Clipboard(), HasSubstr(horse->name()));
}

TEST_F(ShareTest, LeavesForTheMainMenuOrAfterACupWinForTheMap) {
  ASSERT_TRUE(Tap("ExitButton"));
  Tap("ExitButton");
  RunSeconds(1.5f);
  EXPECT_EQ(Current(), Screens::SCREEN_MAINMENU);

  // A queued cup win sends the exit to the map instead of the main menu. Leaving must also clear
  // the flag, or later exits would go to the map too.
  Helpers::instance->QUEUE_CUP_WIN = true;
  Open(Screens::SCREEN_SHARE);
  ASSERT_TRUE(Tap("ExitButton"));
  RunSeconds(1.5f);
  EXPECT_EQ(Current(), Screens::SCREEN_MAP());
  EXPECT_FALSE(Helpers::instance->QUEUE_CUP_WIN);
}

}  // namespace
