#include <algorithm>

#include <gmock/gmock.h>

#include "engine/ui/ProgressBar.h"
#include "game/data/horses/PremiumHorse.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/stable/breeding/HorseBreedingButton.h"
#include "game/stable/breeding/HorseBreedingScreenScript.h"
#include "game/stable/breeding/HybridCustomizationComponent.h"
#include "game/stable/breeding/SelectPremiumBreedComponent.h"
#include "game/stable/dressing/HybridHorseHelper.h"
#include "game/stable/foals/MontageSunset.h"
#include "game/stable/hybrids/HybridTextureManager.h"
#include "game/ui/popups/PopupScript.h"
#include "tests/game/stable/AppearanceTest.h"

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;

namespace {

// Long enough for the three reveals of a tier's candidates.
constexpr float RevealTime = 12;

// The starting money matters to the tests: 15000 cash is exactly the price of the standard
// candidate, so buying it leaves 0. The 100 horseshoes cover either the premium one at 50 or the
// hybrid at 90, but not both.
class Breeding : public AppearanceTest {
 protected:
  Breeding() {
    // The montage and the foal's screen stand in for themselves: the tests end the montage.
    for (const char* screen : {"FoalHomeScreen", "MyStableScreen", "SunsetMontage"})
      content.Write("Prefabs/" + std::string(screen) + ".json", StandIn);
    // Keeps the blended coats of hybrids. The restart test has to add it again after Relaunch, as
    // this constructor runs once per test.
    startUp->Add<HybridTextureManager>();
    FinishTutorial();
    Player().SetCash(15000);
    Player().SetPremium(100);
  }

  // Goes through the stable first, because that is the screen the back button must return to. The
  // wait matters too: until the reveals are over CanRegenerate is false, and tests that regenerate
  // or check it would fail.
  void Open() {
    ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_MYSTABLE, ScreenTweens::NONE);
    RunSeconds(1);
    ScreenManager::Instance->ShowHorseBreedingScreen(false);
    RunSeconds(RevealTime);
  }
  static Ref<HorseBreedingScreenScript> Screen() {
    return FindComponent<HorseBreedingScreenScript>();
  }
  // Gives null both for a missing button and for a button that holds no horse, so a test can
  // assert on the result in either case.
  static std::shared_ptr<Horse> Candidate(const Ref<HorseBreedingButton>& button) {
    return button ? button->GetHorse() : nullptr;
  }
  // Chooses a candidate and says yes to it, as the player does.
  void Buy(const Ref<HorseBreedingButton>& button) {
    // The event is static, so it reaches the screen without a tap on the button's object. Popups
    // are closed before the purchase is attempted, but not after it, which lets a test read the
    // title of a refusal.
    HorseBreedingButton::RaiseHorseSelected(Candidate(button));
    RunSeconds(0.5f);
    ScreenManager::Instance->CloseAnyPopups();
    Screen()->AttemptPurchase();
    RunSeconds(0.5f);
  }
  void EndMontage() {
    MontageSunset::RaiseMontageComplete();
    RunSeconds(4);
  }
  // Looks up the horse of tier 2 whatever its life stage. Before a purchase that is an UNBORN
  // horse rather than null, so tests check the stage to learn whether a foal was bought.
  static std::shared_ptr<Horse> Foal() { return UserHorseManager::GetHorseByTier(2); }
  // With no popup open the title is an empty string, so a popup that fails to appear shows up as a
  // failed comparison and not as a null access.
  static std::string PopupTitle() {
    const Ref<PopupScript> popup = FindComponent<PopupScript>();
    return popup ? popup->TitleLabel->Text() : "";
  }
  static Ref<HybridHorseHelper> Preview() {
    return BarnHelpers::Instance->HybridHorse->Get<HybridHorseHelper>();
  }
};

// Copies the pixels into a vector so that two textures can be compared by content. The coat made
// after a restart is another texture object, and comparing pointers would say nothing about its
// look.
std::vector<Pixel> PixelsOf(const std::shared_ptr<Texture>& texture) {
  const auto pixels = texture->Pixels().Pixels();
  return {pixels.begin(), pixels.end()};
}

}  // namespace

TEST_F(Breeding, CandidatesAreTheNextTiersTemplatesVariedByUpToFive) {
  Open();
  // Bases for tier 2. With a spread of 0 to 5 a standard attribute lies in 200 to 205, a premium
  // one in 208 to 213 and a hybrid one in 212 to 217, so the last two ranges overlap at 212 and
  // 213.
  const Horse::Attributes standard{200, 200, 200, 200}, premium{208, 208, 208, 208},
      hybrid{212, 212, 212, 212};
  struct Case {
    Ref<HorseBreedingButton> button;
    std::string breed;
    Horse::Attributes base;
    int cost;
    std::string currency;
  };
  const Case cases[] = {{Screen()->StandardHorseButton, "standard", standard, 15000, "cash"},
                        {Screen()->PremiumHorseButton, "premium", premium, 50, "premium"},
                        {Screen()->HybridHorseButton, "hybrid", hybrid, 90, "premium"}};
  const auto& coats = HorseTextureManager::Instance->horseTextures;
  for (const Case& test : cases) {
    const auto horse = Candidate(test.button);
    ASSERT_TRUE(horse) << test.breed;
    EXPECT_TRUE(test.button->GetObject().IsActiveInHierarchy()) << test.breed;
    EXPECT_EQ(horse->breed(), test.breed);
    EXPECT_EQ(horse->tier(), 2);
    EXPECT_EQ(horse->cost, test.cost);
    EXPECT_EQ(horse->costcurrency, test.currency);
    for (int i = 0; i < 4; ++i) {
      EXPECT_GE(horse->attributes()[i], test.base[i]) << test.breed << i;
      EXPECT_LE(horse->attributes()[i], test.base[i] + 5) << test.breed << i;
      // A candidate starts at the bottom of its own range: the varied value is its minimum as well
      // as its present value.
      EXPECT_EQ(horse->minAttributes()[i], horse->attributes()[i]) << test.breed << i;
    }
    // Only the hybrid wears a premium coat.
    if (test.breed == "hybrid") {
      EXPECT_THAT(PremiumHorseManager::Instance->GetListOfUnlockedHorseTextureNames(),
                  Contains(horse->horsecolor()));
      // The hybrid blends two coats, the active horse's first and the premium one second. Until it
      // is bought its own coat name is still that of the premium coat; the purchase replaces it
      // with the name of the blended texture.
      EXPECT_EQ(horse->hybridtextureone(), Active().horsecolor());
      EXPECT_EQ(horse->hybridtexturetwo(), horse->horsecolor());
    } else {
      EXPECT_THAT(coats, Contains(horse->horsecolor())) << test.breed;
    }
  }
  EXPECT_TRUE(Screen()->CanRegenerate());
  // Making and showing the candidates is free; money moves on a purchase or a regeneration.
  EXPECT_EQ(Player().cash(), 15000u);
}

// The slider's range is cut into bands, and all values in a band give the same pair of colours.
// The swatch is the strong colour and the tint a paler one: the red swatch 255, 0, 0 goes with the
// tint 255, 122, 122.
TEST(BreedingTint, TheSliderChoosesABandOfTint) {
  struct Case {
    float value;
    Color tint, swatch;
  };
  const auto rgb = [](int r, int g, int b) { return Color::FromBytes(r, g, b); };
  // The rows probe the edges. A band includes its upper end, so 0.2 is still red while 0.2001 is
  // already magenta, and 0 leaves the coat white, that is untinted.
  const Case cases[] = {
      {0, rgb(255, 255, 255), rgb(255, 255, 255)},  {0.1f, rgb(255, 122, 122), rgb(255, 0, 0)},
      {0.2f, rgb(255, 122, 122), rgb(255, 0, 0)},   {0.2001f, rgb(255, 122, 255), rgb(255, 0, 255)},
      {0.4f, rgb(122, 122, 255), rgb(0, 0, 255)},   {0.55f, rgb(122, 255, 255), rgb(0, 255, 255)},
      {0.8f, rgb(122, 255, 122), rgb(0, 255, 0)},   {0.85f, rgb(255, 255, 122), rgb(255, 255, 0)},
      {0.95f, rgb(255, 200, 122), rgb(255, 90, 1)}, {1, rgb(255, 200, 122), rgb(255, 90, 1)},
  };
  for (const Case& test : cases) {
    const auto band = HybridCustomizationComponent::BandForSliderValue(test.value);
    // Compared as bytes, so that tiny float differences in the colours do not count.
    EXPECT_EQ(band.tint.ToPixel(), test.tint.ToPixel()) << test.value;
    EXPECT_EQ(band.swatch.ToPixel(), test.swatch.ToPixel()) << test.value;
  }
}

TEST_F(Breeding, TheHybridCostsWhatItsPremiumCoatCosts) {
  struct Case {
    int cash, premium;
    int cost;
    std::string currency;
  };
  // A coat with both prices is charged in cash, and shown so.
  const Case cases[] = {{500, 0, 500, "cash"}, {0, 40, 40, "premium"}, {300, 20, 300, "cash"}};
  for (const Case& test : cases) {
    Horse hybrid(2);
    PremiumHorse coat{
        .costCash = test.cash, .costPremium = test.premium, .id = "Horse_Premium_Camo"};
    // Writes the coat's name as well as the price and currency into the horse it is given. A cash
    // price of 0 means there is none: with 0 and 40 the hybrid costs 40 premium.
    HorseBreedingScreenScript::ApplyCoatPrice(hybrid, coat);
    EXPECT_EQ(hybrid.horsecolor(), "Horse_Premium_Camo");
    EXPECT_EQ(hybrid.cost, test.cost) << test.cash << " " << test.premium;
    EXPECT_EQ(hybrid.costcurrency, test.currency) << test.cash << " " << test.premium;
  }
  Horse candidate(4);
  candidate.SetBreed("premium");
  candidate.SetHorsecolor("Horse_Black");
  // The id is built from breed, coat and tier, joined by underscores. The coat's name has an
  // underscore of its own, so the id cannot simply be split at them.
  EXPECT_EQ(HorseBreedingScreenScript::PurchaseItemId(candidate), "premium_Horse_Black_tier4");
}

TEST_F(Breeding, PaysExactlyOnceAndTheFoalIsThePlayersAtOnce) {
  Open();
  Buy(Screen()->StandardHorseButton);
  EXPECT_EQ(Player().cash(), 0u);
  ASSERT_TRUE(Screen()->IsPurchased());
  const auto foal = Foal();
  EXPECT_EQ(foal->lifeStage(), Horse::LifeStage::FOAL);
  EXPECT_EQ(foal->breed(), "standard");
  // A foal grows up 48 hours after its birth. Both dates are dereferenced, so they must be set by
  // the time the purchase is done.
  EXPECT_EQ(*foal->adultDate() - *foal->bornDate(), TimeSpan::FromHours(48));
  for (int i = 0; i < 4; ++i) {
    // The ceiling of an attribute is its floor plus the horse's maxForm, the same amount for all
    // four.
    EXPECT_EQ(foal->maxAttributes()[i], foal->minAttributes()[i] + foal->maxForm());
  }

  // Nothing on the screen takes a second payment.
  Player().SetCash(40000);
  // The refilled cash and the untouched 100 horseshoes would pay for any of these three attempts.
  // If one is refused, it is because the screen counts as purchased and not for want of money.
  Screen()->AttemptPurchase();
  HorseBreedingButton::RaiseHorseSelected(Candidate(Screen()->PremiumHorseButton));
  Screen()->AttemptRegenerate();
  RunSeconds(1);
  EXPECT_EQ(Player().cash(), 40000u);
  EXPECT_EQ(Player().premium(), 100);
  // Compares pointers: it must be the very same horse, not another one with equal values.
  EXPECT_EQ(Foal(), foal);

  // The game is closed before the foal is named: it keeps the name it was born with.
  const std::string name = foal->name();
  // EndMontage has not been called, so this restart falls in the middle of the montage. Purchase,
  // name and cash must therefore have been saved by then. The horse is looked up again afterwards,
  // since the earlier pointer belongs to the closed session.
  Relaunch();
  EXPECT_EQ(Foal()->lifeStage(), Horse::LifeStage::FOAL);
  EXPECT_EQ(Foal()->name(), name);
  EXPECT_EQ(Player().cash(), 40000u);
}

TEST_F(Breeding, TooLittleMoneyTakesNothing) {
  // One short of each price: 14999 against 15000 and 49 against 50. The money is set before the
  // screen opens, so it is already too little when the candidates appear.
  Player().SetCash(14999);
  Player().SetPremium(49);
  Open();
  struct Case {
    Ref<HorseBreedingButton> button;
    std::string title;
  };
  const Case cases[] = {{Screen()->StandardHorseButton, "Not enough cash"},
                        {Screen()->PremiumHorseButton, "Not enough horseshoes"}};
  for (const Case& test : cases) {
    Buy(test.button);
    // Read while the popup is still up. It is closed before the next case, or that case could read
    // the title of this one.
    EXPECT_EQ(PopupTitle(), test.title);
    ScreenManager::Instance->CloseAnyPopups();
    RunSeconds(1);
  }
  EXPECT_FALSE(Screen()->IsPurchased());
  EXPECT_EQ(Player().cash(), 14999u);
  EXPECT_EQ(Player().premium(), 49);
  EXPECT_EQ(Foal()->lifeStage(), Horse::LifeStage::UNBORN);
}

// Three horseshoes pay for one regeneration at 2 and leave 1, which is too little for the second.
TEST_F(Breeding, RegeneratingCostsTwoHorseshoesAndMakesNewCandidates) {
  Player().SetPremium(3);
  Open();
  const auto before = Candidate(Screen()->StandardHorseButton);
  Screen()->AttemptRegenerate();
  // The price is taken at once, before any reveal has run. Until the reveals end CanRegenerate
  // stays false, which keeps a second press from paying again.
  EXPECT_EQ(Player().premium(), 1);
  EXPECT_FALSE(Screen()->CanRegenerate());
  RunSeconds(RevealTime);
  // Compares pointers, so it holds even if the new horse happens to roll the same attributes as
  // the old one.
  EXPECT_NE(Candidate(Screen()->StandardHorseButton), before);
  EXPECT_TRUE(Screen()->CanRegenerate());

  // A refused regeneration must not leave the button blocked: the horseshoe stays and
  // CanRegenerate is still true afterwards.
  Screen()->AttemptRegenerate();
  RunSeconds(1);
  EXPECT_EQ(PopupTitle(), "Not enough horseshoes");
  EXPECT_EQ(Player().premium(), 1);
  EXPECT_TRUE(Screen()->CanRegenerate());
}

TEST_F(Breeding, TheHybridFoalWearsThePreviewsCoatAgainAfterARestart) {
  Open();
  const auto hybrid = Candidate(Screen()->HybridHorseButton);
  // Unlike the other two, choosing the hybrid opens a panel for coat, blend and colour in place of
  // the candidates. The purchase comes after that panel is completed, so Buy is of no use here.
  HorseBreedingButton::RaiseHorseSelected(hybrid);
  RunSeconds(1);
  const auto panel = FindComponent<HybridCustomizationComponent>();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(Screen()->HybridContainer->IsActive());
  EXPECT_FALSE(IsShown("SelectHorseType"));

  // A locked coat is only looked at: the price stays and the way to breed is covered.
  const auto price = hybrid->cost;
  // The tile is found by its coat id, not by its position. The check against end() must come
  // before the iterator is dereferenced.
  const auto locked = std::ranges::find_if(panel->Tiles(), [](const auto& tile) {
    return tile->GetPremiumHorseID() == "Horse_Premium_Hairy";
  });
  ASSERT_NE(locked, panel->Tiles().end());
  (*locked)->OnLockPanelPressed();
  RunSeconds(0.2f);
  EXPECT_EQ(hybrid->cost, price);
  EXPECT_TRUE(panel->LockPanel->IsActive());

  const auto pinto = std::ranges::find_if(panel->Tiles(), [](const auto& tile) {
    return tile->GetPremiumHorseID() == "Horse_Premium_BrownWhite";
  });
  (*pinto)->OnBreedSelected();
  // The blend goes to the preview as it is, while the colour slider picks a band: 0.45 still gives
  // the blue tint 122, 122, 255.
  panel->BlendSlider->SetValue(0.4f);
  panel->ColorSlider->SetValue(0.45f);
  RunSeconds(0.2f);
  EXPECT_FALSE(panel->LockPanel->IsActive());
  // Choosing an unlocked coat reprices the candidate in place, so the pointer taken at the start
  // sees the 75. The purchase then takes the 100 horseshoes down to 25.
  EXPECT_EQ(hybrid->cost, 75);
  EXPECT_EQ(hybrid->costcurrency, "premium");
  EXPECT_FLOAT_EQ(Preview()->GetBlendAmount(), 0.4f);
  EXPECT_EQ(Preview()->GetColor().ToPixel(), Color::FromBytes(122, 122, 255).ToPixel());

  // The expected coat is blended from the preview's own textures and colour before the purchase,
  // while the preview still shows what the player chose.
  const auto shown = HybridTextureManager::AlphaBlend(
      Preview()->GetTextureOne(), Preview()->GetTextureTwo(), Preview()->GetColor(), 0.4f);
  Screen()->OnHybridComplete();
  RunSeconds(0.5f);
  ScreenManager::Instance->CloseAnyPopups();
  Screen()->AttemptPurchase();
  RunSeconds(0.5f);
  EXPECT_EQ(Player().premium(), 25);
  // The foal's coat now has the name of the blended texture, while hybridtexturetwo still names
  // the premium coat that went into it.
  ASSERT_EQ(Foal()->horsecolor(), "customhybrid_1");
  EXPECT_EQ(Foal()->hybridtexturetwo(), "Horse_Premium_BrownWhite");
  const auto bred = HybridTextureManager::Instance->GetHybridTexture("customhybrid_1");
  ASSERT_TRUE(bred);
  EXPECT_EQ(PixelsOf(bred), PixelsOf(shown));

  EndMontage();
  Relaunch();
  // The restart leaves the test to add a new texture manager, and one frame lets it start. It has
  // to supply the same pixels from what outlived the restart.
  startUp->Add<HybridTextureManager>();
  RunFrames(1);
  const auto remade = HybridTextureManager::Instance->GetHybridTexture("customhybrid_1");
  ASSERT_TRUE(remade);
  EXPECT_EQ(PixelsOf(remade), PixelsOf(shown));
}

// The naming panel comes up filled with the name the foal was born with, so the player may accept
// it or type another.
TEST_F(Breeding, TheFoalIsNamedBeforeItsScreenOpens) {
  Open();
  Buy(Screen()->PremiumHorseButton);
  EndMontage();
  ASSERT_TRUE(IsShown("Final"));
  EXPECT_EQ(Screen()->FinalNameLabel->Text(), Foal()->name());
  EXPECT_THAT(Screen()->FinalLevelLabel->Text(), HasSubstr("PREMIUM"));

  // An empty name is refused with a small popup, and the screen stays where it is. The expected
  // text is fetched by its key, so the check does not depend on the wording.
  Screen()->FinalNameLabel->SetText("");
  Screen()->OnFinalizeSelect();
  RunSeconds(1);
  EXPECT_EQ(MiniPopupText(), iLoc::T("popupNoHorseName").ToString());
  EXPECT_EQ(ScreenManager::Instance->GetCurrentScreenName(), Screens::SCREEN_HORSEBREEDING);
  ScreenManager::Instance->CloseAnyPopups();

  Screen()->FinalNameLabel->SetText("Sorrel Promise");
  Screen()->OnFinalizeSelect();
  RunSeconds(2);
  EXPECT_EQ(Foal()->name(), "Sorrel Promise");
  EXPECT_EQ(ScreenManager::Instance->GetCurrentScreenName(), Screens::SCREEN_FOALTRAINING);
  // The main menu takes the breeding screen's place in the history, so going back from the foal's
  // screen does not lead to a finished breeding.
  EXPECT_EQ(ScreenManager::Instance->GetLastScreenName(), Screens::SCREEN_MAINMENU);
  EXPECT_FALSE(BarnHelpers::Instance->IsBreedingActive);
}

TEST_F(Breeding, BackFromTheHybridPanelReturnsToTheCandidates) {
  Open();
  HorseBreedingButton::RaiseHorseSelected(Candidate(Screen()->HybridHorseButton));
  RunSeconds(1);
  ASSERT_TRUE(Screen()->HybridContainer->IsActive());
  // The first step back is handled inside the screen: the panel closes, the candidates return and
  // the screen before this one is still the stable. It takes the second step back to leave and to
  // clear IsBreedingActive.
  ScreenManager::Instance->GoBack();
  RunSeconds(1);
  EXPECT_TRUE(IsShown("SelectHorseType"));
  EXPECT_FALSE(Screen()->HybridContainer->IsActive());
  EXPECT_EQ(ScreenManager::Instance->GetLastScreenName(), Screens::SCREEN_MYSTABLE);
  ScreenManager::Instance->GoBack();
  RunSeconds(1.5f);
  EXPECT_EQ(ScreenManager::Instance->GetCurrentScreenName(), Screens::SCREEN_MYSTABLE);
  EXPECT_FALSE(BarnHelpers::Instance->IsBreedingActive);
}

TEST_F(Breeding, TheRaceSeasonBuysAGrownHorseOfItsOwnTier) {
  // The race season sells horses for the active tier, here 101, and not for the one after it. The
  // flag passed to the screen selects this mode, so the test opens it directly and does not use
  // Open.
  UserHorseManager::SetActiveTier(101);
  ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_HORSEBREEDING, "TWEEN_NONE", true,
                                               {{"isRaceSeasonHorseSelect", true}});
  RunSeconds(RevealTime);
  ASSERT_TRUE(Screen());
  EXPECT_EQ(Screen()->TierOfNewHorses(), 101);
  EXPECT_TRUE(IsShown("RaceSeason"));
  // Its hybrid is sold as it stands, at the template's price.
  EXPECT_EQ(Candidate(Screen()->HybridHorseButton)->cost, 120);

  Buy(Screen()->PremiumHorseButton);
  // At this tier the premium horse costs 60, so 100 horseshoes become 40.
  EXPECT_EQ(Player().premium(), 40);
  const auto horse = UserHorseManager::GetHorseByTier(101);
  // The horse is grown at once. There is no montage to end and no foal to name, and the game goes
  // straight on to the appearance screen.
  EXPECT_EQ(horse->lifeStage(), Horse::LifeStage::ADULT);
  EXPECT_EQ(horse->breed(), "premium");
  EXPECT_EQ(RegionDataManager::Instance->CUR_REGION, 101);
  RunSeconds(1);
  EXPECT_EQ(ScreenManager::Instance->GetCurrentScreenName(), Screens::SCREEN_HORSEAPPEARANCE);
  EXPECT_FALSE(BarnHelpers::Instance->IsBreedingActive);
  // The season's reminders are not made on this device yet, and the log says so.
  log.Take();
}

TEST_F(Breeding, WithoutAnUnlockedPremiumCoatNoHybridIsOffered) {
  // Replaces the catalogue with a single coat that the player has not unlocked. This has to come
  // before Open, as the candidates are made when the screen opens.
  PremiumHorseManager::Instance->OnDataDownloaded(JsonView::Parse(
      R"({"premium_horses": {"Horse_Premium_Camo": {"rarity": 100, "unlockCost": 10,
          "costCash": 0, "costPremium": 90, "description": "", "tradeSku": "", "pctOff": 0}}})",
      "download"));
  Open();
  // The button itself still exists but holds no horse, and its object is switched off. The reveal
  // must end properly without it, or CanRegenerate would stay false.
  EXPECT_FALSE(Candidate(Screen()->HybridHorseButton));
  EXPECT_FALSE(Screen()->HybridHorseButton->GetObject().IsActive());
  EXPECT_TRUE(Screen()->StandardHorseButton->GetObject().IsActive());
  EXPECT_TRUE(Screen()->CanRegenerate());
}
