/*
 * Checks the tables and downloads from which horses, names, silks and premium coats are made.
 * Tests on HorseCatalogues feed small hand-written tables or JSON to the managers and compare what
 * they hand out, including the log lines for faulty input. Tests under the alias
 * ShippedHorseTables use the same fixture but leave the game's own data in place, and check that
 * it is complete and consistent. The managers are reached through their static Instance, so
 * replacing the tables also means replacing the manager built from them.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "game/data/Helpers.h"
#include "game/data/horses/PremiumHorseManager.h"
#include "tests/game/GameTest.h"

using namespace testing;
using enum PremiumHorseRarity;

namespace {

class HorseCatalogues : public GameTest {
 protected:
  // Replaces the game's tables and rebuilds the horse type manager from them. The order matters:
  // the new GameData must be in place and the old Instance cleared before Initialize builds a
  // manager to read it. Tables that the caller does not name keep the defaults of StaticGameData.
  static HorseTypeManager& Types(const StaticGameData& tables) {
    GameData::Reset();
    GameData::Initialize(std::make_shared<StaticGameData>(tables));
    HorseTypeManager::Instance = nullptr;
    HorseTypeManager::Initialize();
    return *HorseTypeManager::Instance;
  }

  static void Download(std::string_view coats) {
    // Doubled braces are literal ones to fmt, so the argument becomes the value of premium_horses:
    // "[1]" is sent as {"premium_horses": [1]}. The handler is called directly, without raising
    // the download event.
    Coats().OnDataDownloaded(
        JsonView::Parse(fmt::format(R"({{"premium_horses": {}}})", coats), "download"));
  }

  static PremiumHorseManager& Coats() { return *PremiumHorseManager::Instance; }

  static void ExpectTextures(std::string_view folder, const std::vector<std::string>& names) {
    // An empty list would pass the loop below without checking anything, so it counts as a
    // failure.
    EXPECT_THAT(names, Not(IsEmpty())) << folder;
    for (const std::string& name : names) {
      EXPECT_TRUE(Assets::Exists<Texture>(fmt::format("HorseTextures/{}/{}", folder, name)))
          << name;
    }
  }
};

using ShippedHorseTables = HorseCatalogues;

}  // namespace

TEST_F(HorseCatalogues, AHorseTypeIsReadFromItsLineAndFaultyLinesAreNamed) {
  const auto& types = Types({.HORSE_DATA = "101~Standard~150~151~12a~153~40~premium~15\n"
                                           "\n"
                                           "2~Hybrid~200\n"
                                           "101~Standard~1~1~1~1~1~cash~1\n"});
  EXPECT_THAT(log.Take(),
              ElementsAre(StartsWith("HORSE_DATA, line 2"), StartsWith("HORSE_DATA, line 3"),
                          EndsWith("second line for 101Standard")));

  const auto horse = types.GetHorseFromKey("101Standard");
  // The first line for a key wins, so the ones from the repeated line do not appear. The
  // unreadable 12a becomes 0 without costing the horse its other values.
  EXPECT_THAT(horse->attributes(), ElementsAre(150, 151, 0, 153));
  EXPECT_THAT(horse->minAttributes(), Each(100));
  EXPECT_THAT(std::tuple(horse->cost, horse->costcurrency, horse->maxForm()),
              FieldsAre(40, "premium", 15));

  // The short line made no entry, so the lookup logs the key and still returns a usable horse with
  // 100 for each attribute.
  EXPECT_THAT(types.GetHorseFromKey("2Hybrid")->attributes(), Each(100));
  EXPECT_THAT(log.Take(), ElementsAre("ACK! Failed to get horse key 2Hybrid"));
}

TEST_F(HorseCatalogues, NamesShareNoWordUntilAPoolRunsOut) {
  // Keys are case-sensitive, a value ends at a second equals sign, and repeated values count once.
  // That leaves A, B and C as first words and d, e and f as second ones.
  const auto& types = Types({.HORSE_NAMES = "first=A\nfirst=B=x\nFirst=X\nfirst=C\nfirst=A\n"
                                            "second=d\nsecond=e\nsecond\nsecond=f"});
  for (int draw = 0; draw < 20; ++draw) {
    std::string letters;
    for (const std::string& name : types.GetUniqueHorseNames(3)) letters += name;
    std::ranges::sort(letters);
    // Three names use up both pools exactly. Sorted, their characters are the three separating
    // spaces and then each word once, whatever the pairing; twenty draws make a chance success
    // unlikely.
    EXPECT_EQ(letters, "   ABCdef");
  }
  // Five names need more words than the pools hold, so words may repeat, but the full number must
  // still come back.
  EXPECT_THAT(types.GetUniqueHorseNames(5), AllOf(SizeIs(5), Each(MatchesRegex("[ABC] [def]"))));
}

TEST_F(HorseCatalogues, RivalsNeverShareSilksWithEachOtherOrThePlayer) {
  // The player's silk has to be set before the lists are drawn, because "own" is in the pool and
  // must be left out of the results.
  UserHorseManager::GetActiveHorse()->SetJockeycolor("own");
  const HorseTextureManager textures(
      "Shirt=a\nShirt=own\nShirt=b=more\nshirt=x\nShirt=c\n"
      "ChampionshipShirt=d\nChampionshipShirt=e\nShirt=d");
  // Both pools contribute here, and d, which is in both, appears once.
  EXPECT_THAT(textures.GetShirtsForFakeOnlineHorses(),
              UnorderedElementsAre("a", "b", "c", "d", "e"));
  // The result has five places. When the pool has too few silks left, the remaining places hold
  // empty strings instead of repeats: one here, and three for the championship pool below.
  EXPECT_THAT(textures.GetShirtsForCPUHorses(), UnorderedElementsAre("a", "b", "c", "d", ""));
  EXPECT_THAT(textures.GetChampionshipShirtsForCPUHorses(),
              UnorderedElementsAre("d", "e", "", "", ""));
}

TEST_F(HorseCatalogues, PremiumCoatsAreDrawnByWeight) {
  // The weights 1, 2 and 7 add up to 10, so 10,000 draws should give about 1000, 2000 and 7000. A
  // coat with no rarity or a negative one must not be drawn at all.
  Download(R"({"P": {"rarity": 1}, "None": {}, "Q": {"rarity": 2}, "Less": {"rarity": -2},
               "R": {"rarity": 7}})");
  Random::Seed(1);
  std::map<std::string, int> draws;
  for (int i = 0; i < 10'000; ++i) ++draws[Coats().GetRandomPremiumHorseTexture()];
  // The widest spread is that of R, with a standard deviation of about 46 draws, so a margin of
  // 200 leaves room for chance yet still tells the weights apart.
  const auto about = [](int count) { return AllOf(Gt(count - 200), Lt(count + 200)); };
  EXPECT_THAT(draws,
              ElementsAre(Pair("P", about(1000)), Pair("Q", about(2000)), Pair("R", about(7000))));

  // A manager that has received no coats answers with a fixed texture and logs it, so callers
  // still get a name.
  EXPECT_EQ(PremiumHorseManager().GetRandomPremiumHorseTexture(), "Horse_Zebra_White");
  EXPECT_THAT(log.Take(), ElementsAre("Oh no, no premium horse texture"));
}

TEST_F(HorseCatalogues, RarityFallsIntoClasses) {
  // A lower weight means a scarcer class. The pairs 2 and 3, 10 and 11, 40 and 41, and 250 and 251
  // pin both sides of a boundary.
  for (const auto& [weight, rarity] : {std::pair{2, EPIC},
                                       {3, VERY_RARE},
                                       {10, VERY_RARE},
                                       {11, RARE},
                                       {40, SPECIAL},
                                       {41, UNCOMMON},
                                       {250, COMMON},
                                       {251, VERY_COMMON}}) {
    EXPECT_EQ(PremiumHorseManager::GetRarityFromPremiumHorse({.rarity = weight}), rarity) << weight;
  }
}

TEST_F(HorseCatalogues, ACoatIsUnlockedWhenItIsFreeOrThePlayers) {
  // Both coats fall into the EPIC class, as their weights are at most 2. Only Paid has an
  // unlockCost; the cash price of Free does not lock it.
  Download(R"({"Paid": {"rarity": 1, "unlockCost": 50, "costPremium": 40},
               "Free": {"rarity": 2, "costCash": 900}})");
  EXPECT_THAT(Coats().GetListOfUnlockedHorseTextureNames(), ElementsAre("Free"));
  // With true, coats that are already unlocked are passed over, so Paid is the one candidate. Its
  // price comes from costPremium, 40, and not from the unlockCost of 50.
  const auto prize = Coats().GetRandomHorseOfRarity(EPIC, true);
  EXPECT_THAT(std::tuple(prize->id, prize->PrimaryCurrency(), prize->PrimaryCurrencyAmount()),
              FieldsAre("Paid", "premium", 40));

  Player().AddUnlockedHorseTexture("Paid");
  EXPECT_EQ(Coats().GetRandomHorseOfRarity(EPIC, true), nullptr);
  EXPECT_NE(Coats().GetRandomHorseOfRarity(EPIC, false), nullptr);
  EXPECT_EQ(Coats().GetRandomHorseOfRarity(RARE, false), nullptr);
  // The list follows the order of the download, not the alphabet or the order of unlocking.
  EXPECT_THAT(Coats().GetListOfUnlockedHorseTextureNames(), ElementsAre("Paid", "Free"));
}

TEST_F(HorseCatalogues, AFaultyDownloadKeepsTheCoats) {
  const auto before = Coats().GetPremiumHorseTextureNames();
  // Raised as an event, this also shows that the manager listens for downloads. A missing
  // premium_horses is logged, whereas an explicit null below is accepted silently.
  WDDynamicData::OnDataDownloaded.Raise(JsonView::Parse("{}", "download"));
  EXPECT_THAT(log.Take(), Contains("No premium_horses found."));
  Download("null");
  EXPECT_THAT(log.Take(), IsEmpty());
  // One bad coat rejects the whole download: A is valid by itself, but must not be taken over when
  // B fails.
  for (const char* faulty : {"[1]", R"({"A": {}, "B": {"rarity": "high"}})"}) {
    Download(faulty);
    EXPECT_THAT(log.Take(), Contains(HasSubstr("/premium_horses")));
  }
  EXPECT_EQ(Coats().GetPremiumHorseTextureNames(), before);
}

TEST_F(ShippedHorseTables, EveryTierHasThreeKindsOfWhichTheDearerAreBetter) {
  const auto& table = HorseTypeManager::Instance->horseTable;
  for (const int tier : RegionDataManager::AllAvailableTiers()) {
    float weaker = 0;
    for (const char* kind : {"Standard", "Premium", "Hybrid"}) {
      SCOPED_TRACE(std::to_string(tier) + kind);
      const Horse& type = table.at(std::to_string(tier) + kind);
      // Each attribute must exceed the first attribute of the previous kind, which the last line
      // of the loop carries over. The bound starts again from zero for each tier.
      EXPECT_THAT(type.attributes(), Each(Gt(weaker)));
      // For tier 3 this allows 280 to 320. Tiers beyond MAX_REGIONS do not follow the rule of a
      // hundred per tier.
      if (tier <= RegionDataManager::MAX_REGIONS) EXPECT_NEAR(type.attr1(), 100 * tier, 20);
      EXPECT_THAT(type.costcurrency, AnyOf("cash", "premium"));
      EXPECT_GT(type.maxForm(), 0);
      weaker = type.attr1();
    }
  }
}

TEST_F(ShippedHorseTables, EachPoolHasAHundredDifferentNames) {
  for (const auto& pool : {TextTable::ValuesOf("first", GameData::GetHorseNameData()),
                           TextTable::ValuesOf("second", GameData::GetHorseNameData()),
                           TextTable::Lines(GameData::GetJockeyNamesData())}) {
    // A set drops repeats, so equal sizes prove that the names in the pool differ.
    EXPECT_THAT(std::set(pool.begin(), pool.end()), AllOf(SizeIs(pool.size()), SizeIs(Ge(100))));
    // The pattern has to match the whole name, so a trailing space or carriage return left over
    // from the table fails too.
    EXPECT_THAT(pool, Each(MatchesRegex("[A-Z][A-Za-z ]*[a-z]")));
  }
}

TEST_F(ShippedHorseTables, EveryTextureIsBakedAndHasItsIcon) {
  const HorseTextureManager& all = *HorseTextureManager::Instance;
  ExpectTextures("Horse", all.horseTextures);
  ExpectTextures("Horse_Hybrid", all.hybridHorseTextures);
  ExpectTextures("Jockey_Face", all.faceTextures);
  ExpectTextures("Mane", all.maneTextures);
  ExpectTextures("Tail", all.tailTextures);
  ExpectTextures("Saddle_Cape", all.saddleTextures);
  EXPECT_THAT(all.hybridHorseTextures, Each(Truly(Helpers::GetIsSpecialHorseTexture)));
  EXPECT_THAT(all.championshipShirtTextures, Each(Truly(Helpers::GetIsSpecialMaskTexture)));
  for (const auto& shirts : {all.shirtTextures, all.championshipShirtTextures}) {
    // Strictly longer, so that leaving out one silk, such as the one the player wears, still
    // leaves as many as Shirts() holds.
    EXPECT_GT(shirts.size(), HorseTextureManager::Shirts().size());
    ExpectTextures("Shirt", shirts);
    for (const std::string& shirt : shirts) {
      // Each shirt needs a cap of the same name: Shirt_Japan goes with Cap_Japan.
      ExpectTextures("Caps", {ReplaceAll(shirt, "Shirt_", "Cap_")});
      EXPECT_NE(Helpers::GetColorFromJockeyColor(shirt), Colors::Black) << shirt;
    }
  }
}

TEST_F(ShippedHorseTables, EveryPremiumCoatCanBeShownWonAndBought) {
  ExpectTextures("Horse_Hybrid", Coats().GetPremiumHorseTextureNames());
  EXPECT_THAT(Coats().GetListOfUnlockedHorseTextureNames(), SizeIs(AllOf(Ge(2), Le(5))));
  const JsonView store = WDDynamicData::GetDefaultDynamicData()["iap_data"];
  for (const auto& coat : Coats().GetPremiumHorses()) {
    SCOPED_TRACE(coat->id);
    EXPECT_TRUE(Helpers::GetIsPremiumSpecialHorseTexture(coat->id));
    EXPECT_GT(coat->rarity, 0);
    // Some screens ask which price is set, and others which is not.
    EXPECT_NE(coat->costCash > 0, coat->costPremium > 0);
    EXPECT_TRUE(coat->tradeSku.empty() || store.Has(coat->tradeSku));
    // The translations are not used. They are looked up so that a complaint about a missing text
    // would reach the log, which must be empty at the end.
    iLoc::T(coat->id);
    iLoc::T(NameOf(PremiumHorseManager::GetRarityFromPremiumHorse(*coat)));
  }
  for (const auto rarity : {COMMON, UNCOMMON, SPECIAL, RARE, VERY_RARE, EPIC}) {
    // True asks for a coat that is still locked, so each of these classes needs one left to win
    // beside those that are open from the start.
    EXPECT_NE(Coats().GetRandomHorseOfRarity(rarity, true), nullptr) << NameOf(rarity);
  }
  EXPECT_THAT(log.Take(), IsEmpty());
}
