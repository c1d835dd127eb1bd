/*
 * Runs the remote configuration through whole launches against a fake host: documents are
 * downloaded, merged, validated, cached and handed to listeners. A test edits what the host
 * offers, calls Launch, and runs a frame to let the download finish; checking before that frame
 * shows what came from the cache or the built-in data instead. The race season length serves as
 * the marker, since built-in, cached and offered values differ. Settings and files outlive a
 * Launch, which is how one launch can affect the next.
 */
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"
#include "engine/base/Files.h"
#include "game/data/static/GameData.h"
#include "game/foundation/config/SYRemoteResources.h"
#include "game/foundation/config/StalloryRuntimeDataValidator.h"
#include "game/foundation/config/TextAssetCache.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/localisation/LanguageTable.h"
#include "platform/wire/Url.h"
#include "tests/support/PlatformTest.h"

using namespace testing;

namespace {

constexpr const char* Cache = "trashstash";
constexpr const char* RuntimeDocument = "runtime/runtime_base.json";
constexpr const char* OverridesDocument = "overrides/2percent.json";
// Must match the built-in document, as it is how the tests recognise a fall back to it.
constexpr int BuiltInHours = 525;

// The host serves the shipped documents, except those that a test has edited.
class RemoteConfiguration : public PlatformTest {
 protected:
  RemoteConfiguration() {
    device.options.makeBackend = [this](auto&, auto&) {
      return [this](const platform::HttpRequest& request) { return Serve(request); };
    };
    GameData::Initialize(Assets::Get<StaticGameData>(StaticGameData::AssetPath));
    WDDynamicData::OnDataDownloaded.Subscribe(listener, [this](auto&) { ++downloads; });
  }
  ~RemoteConfiguration() override {
    WDDynamicData::Reset();
    GameData::Reset();
  }

  platform::HttpResponse Serve(const platform::HttpRequest& request) {
    // The prefix is cut by length, so the request's path has to begin with /stallory/.
    const std::string path = platform::Url::Parse(request.url)->path.substr(strlen("/stallory/"));
    requested.push_back(path);
    return {.body =
                edited.contains(path) ? edited[path] : ReadFile(BakedFolder() / "Remote" / path)};
  }

  // Acts out a new start of the game. The old static state goes first, the resources are defined
  // before Initialize, and the count restarts so that it covers this launch alone. No frame is run
  // here, so callers can look at the state before any download arrives.
  void Launch() {
    WDDynamicData::Reset();
    device.Restart();
    downloads = 0;
    SYRemoteResources::Instance()->DefineResources();
    WDDynamicData::Initialize(std::make_shared<StalloryRuntimeDataValidator>());
  }

  void OfferHours(int hours) {
    edited[RuntimeDocument] = Json{{"runtime_vars", {{"raceSeasonLengthHours", hours}}}}.dump();
  }
  // Leaves a complete download in the cache with the given hours. Earlier edits are cleared so
  // that the other documents are the shipped ones and the batch passes validation.
  void CacheHours(int hours) {
    edited.clear();
    OfferHours(hours);
    Launch();
    RunFrames(1);
  }
  // Reads the configuration now in force, not the copy that a WDRuntime holds.
  static int Hours() {
    return WDRuntimeVars::FromJson(WDDynamicData::GetDynamicData()["runtime_vars"])
        .raceSeasonLengthHours;
  }

  std::map<std::string, std::string> edited;
  std::vector<std::string> requested;
  Referable listener;
  int downloads = 0;
};

TEST_F(RemoteConfiguration, ADownloadTakesEffectAtOnceAndLastsUntilAnUpdate) {
  OfferHours(48);
  Launch();
  const auto runtime = Object::Create("Startup")->Add<WDRuntime>();
  EXPECT_EQ(runtime->Variables.raceSeasonLengthHours, BuiltInHours);
  RunFrames(1);
  EXPECT_EQ(downloads, 1);
  EXPECT_EQ(runtime->Variables.raceSeasonLengthHours, 48);
  EXPECT_EQ(Hours(), 48);

  // No frame follows, so 48 can come from nowhere but the cache.
  Launch();
  EXPECT_EQ(Hours(), 48);
  // A stored version other than the running one counts as an update, which deletes the cache and
  // goes back to the built-in values.
  device->Settings().SetString("CurrentVersion", "0.0.1");
  Launch();
  EXPECT_EQ(Hours(), BuiltInHours);
  EXPECT_FALSE(device->Files().Exists(Cache));
}

TEST_F(RemoteConfiguration, TheShippedDocumentsAddUpToTheBuiltInOneAndAreEachFetchedOnce) {
  Launch();
  RunFrames(1);
  EXPECT_THAT(requested, SizeIs(6));
  // nlohmann::json keeps object keys sorted, so the order in which the documents were merged
  // cannot make the two sides differ.
  EXPECT_EQ(nlohmann::json(WDDynamicData::GetDynamicData().Tree()),
            nlohmann::json(WDDynamicData::GetDefaultDynamicData().Tree()));

  const auto resources = SYRemoteResources::Instance();
  // None of these four adds a request: one repeats a known address, one says NONE, one names an
  // empty document in capitals, and one has no address. The refresh therefore asks for the same
  // six again, 12 in all.
  resources->DefineVarAndAddToAllVars("Again", *resources->RuntimeVars);
  resources->DefineVarAndAddToAllVars("None", {{"url", "NONE"}});
  resources->DefineVarAndAddToAllVars("Empty", {{"url", "https://a.invalid/EMPTY.JSON"}});
  resources->DefineVarAndAddToAllVars("Bare", {});
  WDDynamicData::RefreshDynamicData();
  RunFrames(1);
  EXPECT_THAT(requested, SizeIs(12));
  EXPECT_EQ(downloads, 2);
}

TEST_F(RemoteConfiguration, AFaultyBatchChangesNothing) {
  CacheHours(48);
  // The runtime document is sound and offers 1. If the hours are still 48 below, a good document
  // was not applied without its faulty neighbour.
  OfferHours(1);
  // The first text is not JSON, the second is JSON but not an object, and the third is an object
  // whose wheel_prizes lacks its values, which is noticed in validation rather than in the
  // download.
  for (const auto& [document, logged] :
       {std::pair{"<html>", "Failed to download configuration from"},
        {"[1]", "Failed to download configuration from"},
        {R"({"offer_codes": {}, "wheel_prizes": {}})", "values for config wheel_prizes in "}}) {
    edited[OverridesDocument] = document;
    Launch();
    RunFrames(1);
    EXPECT_EQ(downloads, 0);
    EXPECT_EQ(Hours(), 48);
    EXPECT_THAT(log.Take(), Contains(HasSubstr(logged)));
  }

  // An unknown key does no harm either, and the refresh works without a new launch, so a failed
  // batch does not block later ones.
  edited[OverridesDocument] = R"({"offer_codes": {}, "unheard_of": 1})";
  WDDynamicData::RefreshDynamicData();
  RunFrames(1);
  EXPECT_EQ(Hours(), 1) << "the missions and the upgrades' overrides may be left out";
}

TEST_F(RemoteConfiguration, AFullDiskKeepsTheOlderCache) {
  CacheHours(48);
  OfferHours(1);
  Launch();
  // The disk fills up after the launch, so what fails is the writing of the new download. A batch
  // that cannot be stored is not announced to listeners, and the next launch still finds 48.
  device->Files().SimulateFullDisk(true);
  RunFrames(1);
  EXPECT_EQ(downloads, 0);
  Launch();
  EXPECT_EQ(Hours(), 48);
  EXPECT_THAT(log.Take(), Not(IsEmpty()));
}

TEST_F(RemoteConfiguration, ADamagedCacheGivesWayToTheBuiltInOne) {
  CacheHours(48);
  const std::string sound = *device->Files().Read(Cache);
  Json tampered = Json::parse(sound);
  // The hash covers the date as well as the text, so changing the date alone is enough to have the
  // cache refused.
  tampered["date"] = "yesterday";
  for (const auto& [bytes, logged] : {std::pair{tampered.dump(), "Unexpected hash."},
                                      {sound.substr(0, 99), "Failed to deserialize"}}) {
    device->Files().Replace(Cache, bytes);
    Launch();
    EXPECT_EQ(Hours(), BuiltInHours);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(logged)));
  }

  // Written through the cache's own method, this file has a matching hash and gets as far as the
  // validator. It holds nothing but runtime_vars, so it is refused there and the file is deleted.
  TextAssetCache::Write(edited[RuntimeDocument], Cache);
  Launch();
  EXPECT_EQ(Hours(), BuiltInHours);
  EXPECT_FALSE(device->Files().Exists(Cache)) << "it lacks keys";
}

TEST(CacheHash, CountsUtf16Units) {
  // The accented letter is one UTF-16 unit and the horse is a surrogate pair, making three units,
  // against six bytes in UTF-8. Hashing by bytes or by characters would give another result.
  EXPECT_EQ(TextAssetCache::ComputeHash("é🐎", "01/02/2016 03:04:05"),
            "C28BB9A24BF1AF6E058D717B62A9C0CB000339CA");
}

TEST_F(RemoteConfiguration, VariablesAreReplacedWholeOrNotAtAll) {
  const auto runtime = Object::Create("Startup")->Add<WDRuntime>();
  const auto apply = [&](const std::string& variables) {
    // Calls the handler directly, so neither the download nor the validator has a part in what
    // follows.
    runtime->OnDataDownloaded(JsonView::Parse(R"({"runtime_vars": )" + variables + "}", "test"));
  };
  apply(R"({"wagerBuyBackCap": 7})");
  // This document does not mention wagerBuyBackCap, which therefore returns to its default of
  // 150,000 instead of staying at 7. The bet cap of 4,000,000,000 is too large for a signed 32-bit
  // integer.
  apply(R"({"allInBetCap": 4000000000, "dynamicDifficultyBump": 3})");
  EXPECT_THAT(log.Take(), Each(HasSubstr("No purchase_behaviour found")));
  EXPECT_TRUE(runtime->PurchaseBehaviour);

  // Each text has a wrong type or a number out of range. In the second, the valid bump of 9 must
  // not be kept when the negative cap is refused, so the bump is still 3 at the end.
  for (const char* faulty : {"[]", R"({"dynamicDifficultyBump": 9, "allInBetCap": -1})",
                             R"({"dynamicDifficultyBump": 1e99})", R"({"disableRaceSeason": 1})",
                             R"({"allInBetPremiumCost": 18446744073709551615})"}) {
    apply(faulty);
    EXPECT_THAT(log.Take(), Contains(HasSubstr("at /runtime_vars"))) << faulty;
  }
  EXPECT_EQ(runtime->Variables.wagerBuyBackCap, 150'000);
  EXPECT_EQ(runtime->Variables.allInBetCap, 4'000'000'000);
  EXPECT_EQ(runtime->Variables.dynamicDifficultyBump, 3);
}

TEST_F(RemoteConfiguration, TheWheelIsFullAndEveryStoreItemHasItsTexts) {
  const JsonView shipped = WDDynamicData::GetDefaultDynamicData();
  EXPECT_EQ(shipped["wheel_prizes"]["free_prizes"].Size(), 14);
  EXPECT_EQ(shipped["wheel_prizes"]["premium_prizes"].Size(), 14);
  const LanguageTable english(Assets::Get<TextAsset>("Data/languages/english")->text);
  for (const auto& [id, item] : shipped["iap_data"].Members()) {
    // An item may leave out either text, but a key that it does give has to be in the English
    // table.
    for (const char* text : {"title", "description"}) {
      EXPECT_TRUE(!item.Has(text) || english.Find(item.Get<std::string>(text))) << id;
    }
  }
}

}  // namespace
