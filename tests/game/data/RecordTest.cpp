/*
 * Checks the stored form of a save at three levels: JSON text against MainRecord, MainRecord
 * against User, and the choice between a local and a remote copy. The round trips share one
 * fixture as both input and expected output, so text that goes through Read, User and Write must
 * come back unchanged. The other tests feed small texts made by hand to reach missing, misfit and
 * unrepresentable values.
 */
#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "game/data/player/User.h"
#include "game/data/save/CognitoStorageStrategy.h"
#include "game/data/save/RecordJson.h"
#include "game/data/save/RecordUtils.h"
#include "game/data/save/SaveConflict.h"
#include "tests/support/Folders.h"
#include "tests/support/LogCapture.h"

using namespace testing;
using namespace Stallory::Storage;

namespace {

// The stored form in full, each field with a value of its own.
std::string EveryField() {
  // Trim drops white space at the ends of the file, such as a final line break, because the text
  // is compared whole with what Write returns.
  return std::string(Trim(ReadFile(ProjectFolder() / "tests/fuzz/cases/Save/every-field.json")));
}

TEST(SaveRecord, EveryFieldKeepsItsNamePlaceAndValue) {
  MainRecord record = RecordJson::Read(EveryField());
  EXPECT_EQ(RecordJson::Write(record), EveryField());

  User user;
  user.ReadRecord(record);
  EXPECT_EQ(user.googleID(), "appleorgoogleid");
  EXPECT_EQ(user.cash(), 4'294'967'295u);
  // Reading does not clamp crowns to the limit, or the text written below would differ from the
  // fixture.
  EXPECT_GT(user.raceCrowns(), User::MaxCrowns);
  user.WriteRecord(record);
  EXPECT_EQ(RecordJson::Write(record), EveryField());
}

TEST(SaveRecord, MissingAndUnknownKeysAreNoObstacle) {
  // localization is present, if only with an unknown key, so it is written as an object with a
  // null language, while absent sections become a plain null.
  EXPECT_EQ(RecordJson::Write(RecordJson::Read(R"({"localization": {"accent": 1}, "new": []})")),
            R"({"version":null,"user":null,"horseManagerRecord":null,)"
            R"("regionDataManagerRecord":null,"localization":{"language":null},)"
            R"("upgradeManager":null,"trainingManager":null})");
  // A reader that recursed once per level could exhaust the stack here, even though the key is
  // unknown and its value is dropped.
  const size_t depth = 200'000;
  EXPECT_NO_THROW(RecordJson::Read(R"({"a":)" + std::string(depth, '[') + std::string(depth, ']') +
                                   R"(,"b":1,"c":2})"));
}

TEST(SaveRecord, AValueThatDoesNotFitIsNamed) {
  // Each text goes with a part of the message it must cause. The numbers lie outside their ranges:
  // -1 is below unsigned cash, 2147483648 is one above the signed 32-bit maximum, and 1e39 exceeds
  // a float's limit of about 3.4e38.
  for (const auto& [text, complaint] : std::vector<std::pair<std::string, std::string>>{
           {R"({"user":)", "parse error"},
           {"null", "save is not an object"},
           {R"({"user":{"cash":-1}})", "save/user/cash is not within range"},
           {R"({"user":{"premium":2147483648}})", "premium is not within range"},
           {R"({"user":{"premium":1.5}})", "premium is not a whole number"},
           {R"({"user":{"elapsedGameTime":1e39}})", "elapsedGameTime is not within range"},
           {R"({"user":{"isNewUser":1}})", "isNewUser is not true or false"},
           {R"({"user":{"usedCodes":["a",2]}})", "usedCodes/1 is not text"},
           {R"({"horseManagerRecord":{"horses":{"1st":{}}}})", "1st is not named by a number"}}) {
    EXPECT_THAT([&text = text] { RecordJson::Read(text); },
                ThrowsMessage<RecordJson::ReadError>(HasSubstr(complaint)));
  }
}

TEST(SaveRecord, WhatJsonCannotHoldDoesNotSpoilTheSave) {
  // \xC3 opens a two-byte UTF-8 sequence that lacks its second byte, so U+FFFD takes its place.
  // JSON has no NaN, so that field comes back without a value.
  const MainRecord record{.user = UserRecord{.nickName = "Zo\xC3", .elapsedGameTime = NAN}};
  const UserRecord read = RecordJson::Read(RecordJson::Write(record)).user.value();
  EXPECT_EQ(read.nickName, "Zo\uFFFD");
  EXPECT_FALSE(read.elapsedGameTime);
}

TEST(SaveRecord, AnAbsentFieldKeepsWhatIsInMemoryButForTheNames) {
  LogCapture log;
  MainRecord full = RecordJson::Read(EveryField());
  User user;
  user.ReadRecord(full);
  // "soon" is no date, so the earlier date stays, and the repeated "A" counts once.
  user.ReadRecord(RecordJson::Read(R"({"user":{"installDate":"soon","usedCodes":["A","B","A"]}})"));

  EXPECT_EQ(user.premium(), full.user->premium);
  EXPECT_EQ(user.installDate().ToString(), full.user->installDate);
  EXPECT_EQ(user.unlockedHorseTextures(), full.user->unlockedHorseTextures);
  EXPECT_THAT(user.usedCodes(), ElementsAre("A", "B"));
  EXPECT_FALSE(user.email());
  const std::string warning = "Detected missing value, using override: ";
  EXPECT_THAT(log.Take(), AllOf(IsSupersetOf({warning + "4294967295", warning + "True",
                                              warning + *full.user->lastBonusDate}),
                                Not(Contains(warning + *full.user->installDate))));
}

TEST(SaveRecord, TheHashCountsUtf16Units) {
  EXPECT_EQ(CognitoStorageStrategy::ComputeHash("abc"), "99BDD81005EAA37FA71FF0787CD1D65F63D3D293");
  EXPECT_EQ(CognitoStorageStrategy::ComputeHash("é🐎"), "819D2FA5ABBB4BA80909A4BC4204F75E7F6C2DE7");
}

TEST(SaveConflicts, GoByReadabilityThenIdentityThenProgressThenSyncCount) {
  // Seasonal races pull against the circuit: 10 gives 80 and 7 gives 86. If all indexes were
  // simply added up, 7 would lead by 95 to 92 and the first case below would flip.
  const auto progress = [](int circuit) {
    return fmt::format(R"({{"regionDataManagerRecord":{{"regions":{{"1":{{"curIdxAmateur":{},)"
                       R"("curIdxSeasonal":{}}},"2":{{"curIdxMajor":2}}}}}}}})",
                       circuit, 100 - 2 * circuit);
  };
  struct Case {
    std::optional<std::string> local, remote;
    int localCount;  // The cloud's is 5.
    bool identityChanged, remoteWins;
    const char* errorForEachKey = nullptr;
  };
  LogCapture log;
  // With both copies readable and the identity unchanged, the remote one wins only with a higher
  // count and no less progress. At counts 5 and 6 the local copy stays, even with 6 against 7.
  for (const Case& c : std::vector<Case>{
           {progress(10), progress(7), 4, false, false, "lower sync count because of progress"},
           {progress(7), progress(7), 4, false, true},
           {progress(6), progress(7), 5, false, false},
           {progress(6), progress(7), 6, false, false, "greater than remote sync count!"},
           {progress(10), progress(7), 6, true, true},
           {progress(1), "{broken", 4, false, false},
           {progress(1), std::nullopt, 4, true, false},
           {"{broken", progress(1), 6, false, true},
           {"{broken", "[torn", 4, false, true}}) {
    SCOPED_TRACE(c.local.value_or("") + " against " + c.remote.value_or(""));
    const auto resolution =
        SaveConflict::Resolve({{{"hash", "here", c.localCount}, {"hash", "there", 5}},
                               {{"json", c.local, c.localCount}, {"json", c.remote, 5}}},
                              c.identityChanged);
    EXPECT_EQ(resolution.favorsRemote, c.remoteWins);
    EXPECT_EQ(resolution.chosen.at(0).value, c.remoteWins ? "there" : "here");
    EXPECT_EQ(resolution.chosen.at(1).value, c.remoteWins ? c.remote : c.local);
    const char* error = c.errorForEachKey;
    // Two messages mean one for each key, hash and json. When none is expected SizeIs(0) does the
    // work, since Each accepts an empty list.
    EXPECT_THAT(log.Take(), AllOf(SizeIs(error ? 2 : 0), Each(HasSubstr(error ? error : ""))));
  }
}

}  // namespace
