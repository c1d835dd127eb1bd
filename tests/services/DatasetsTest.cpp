/*
 * Checks how the backend counts, lists, refuses and deletes the records of a player's dataset.
 * Each accepted update raises the dataset's count by one and stamps it on the records it touched,
 * so a device that names the last count it saw gets just what is newer. Most tests send an update,
 * then list the records and compare them as short strings.
 */
#include <gmock/gmock.h>

#include "tests/services/BackendTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Datasets : public BackendTest {
 protected:
  static constexpr auto Replace = TestClient::Replace;

  // As "KEY=VALUE@COUNT".
  static std::vector<std::string> Records(const Json& reply) {
    std::vector<std::string> records;
    for (const Json& record : reply.at("Records")) {
      // A removed record has no value and shows as "(none)", which keeps it apart from one whose
      // value is empty, such as "c=@1".
      records.push_back(fmt::format("{}={}@{}", record.value("Key", ""),
                                    record.value("Value", "(none)"), record.value("SyncCount", 0)));
    }
    return records;
  }

  const TestClient ann = Player();
};

TEST_F(Datasets, ListWhatHasChangedSinceACount) {
  ann.Update("save", {Replace("a", "1", 0), Replace("b", "2", 0), Replace("c", "", 0)});
  // The count in a patch is the one the device last saw for that record: `b` was written by the
  // first update, so it stands at 1.
  const Json removal = {{"Op", "remove"}, {"Key", "b"}, {"SyncCount", 1}};
  EXPECT_THAT(Records(ann.Update("save", {Replace("a", "é", 1), removal})),
              ElementsAre("a=é@2", "b=(none)@2"));
  EXPECT_THAT(Records(ann.List("save", 0)), ElementsAre("a=é@2", "b=(none)@2", "c=@1"));
  EXPECT_THAT(Records(ann.List("save", 1)), ElementsAre("a=é@2", "b=(none)@2"));
  EXPECT_THAT(Records(ann.List("save", 2)), IsEmpty());
  EXPECT_EQ(ann.List("save", 2)["DatasetSyncCount"], 2);
  // No device can have seen 99 while the dataset stands at 2, so it gets the whole list, as if it
  // had asked from 0.
  EXPECT_EQ(ann.List("save", 99)["Count"], 3) << "a count from an earlier database";
  EXPECT_THAT(Records(Player().List("save")), IsEmpty());
}

TEST_F(Datasets, ARefusedUpdateStoresNoneOfItsPatches) {
  ann.Update("save", {Replace("a", "1", 0)});
  // In turn: a count that is behind the stored 1, a value of 1,048,576 characters, an empty key,
  // an unknown operation and a replacement without a value.
  const std::pair<Json, const char*> cases[] = {
      {Replace("a", "stale", 0), "ResourceConflictException"},
      {Replace("c", std::string(1 << 20, 'x'), 0), "LimitExceededException"},
      {Replace("", "no key", 0), "InvalidParameterException"},
      {{{"Op", "append"}, {"Key", "a"}, {"SyncCount", 1}}, "InvalidParameterException"},
      {{{"Op", "replace"}, {"Key", "a"}, {"SyncCount", 1}}, "InvalidParameterException"},
  };
  for (const auto& [patch, type] : cases) {
    // The good patch for `b` comes first in the same update, so it would appear in the list if
    // patches were stored one by one.
    EXPECT_EQ(ann.Update("save", {Replace("b", "2", 0), patch})["__type"], type);
    EXPECT_THAT(Records(ann.List("save")), ElementsAre("a=1@1")) << type;
  }
  EXPECT_EQ(ann.Update("a%20b", {Replace("a", "1", 0)})["__type"], "InvalidParameterException");
}

TEST_F(Datasets, ADeletionReachesOtherDevicesEvenAfterANewBeginning) {
  ann.Update("save", {Replace("a", "1", 0)});
  EXPECT_EQ(ann.Sync("DELETE", "save")["Dataset"]["DatasetName"], "save");
  EXPECT_EQ(ann.Sync("DELETE", "save")["__type"], "ResourceNotFoundException");
  EXPECT_EQ(ann.List("save")["DatasetExists"], false);
  EXPECT_EQ(ann.List("save")["DatasetSyncCount"], 0);

  ann.Update("save", {Replace("b", "2", 0)});
  // The deletion took a count too: 1 for the first update, 2 for the deletion, 3 for this one.
  EXPECT_THAT(Records(ann.List("save")), ElementsAre("b=2@3"));
  // A device at 1 saw the data before its deletion and must be told. One at 0 never had it, and
  // one at 3 already knows the new beginning.
  for (const int count : {0, 1, 3}) {
    EXPECT_EQ(ann.List("save", count)["DatasetDeletedAfterRequestedSyncCount"], count == 1)
        << count;
  }
}

}  // namespace
