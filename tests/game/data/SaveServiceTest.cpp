/*
 * Runs AWSManager and PersistentData on a simulated phone against a test cloud, with a tablet as
 * the account's second device. Stable stands in for the game's data: Earn changes it and sets the
 * dirty flag, a later frame or a quit writes it to the local dataset, and a synchronisation
 * exchanges that dataset with the cloud and may read the result back into Stable. Initialize has
 * to come before the first synchronisation, and until that first read changes are not stored. The
 * fixture gathers the callbacks in one list, so tests can compare what happened and in which
 * order.
 */
#include "game/data/save/AWSManager.h"
#include "game/data/save/CognitoStorageStrategy.h"
#include "game/data/save/PersistentData.h"
#include "game/data/save/RecordJson.h"
#include "tests/game/TestCloud.h"
#include "tests/platform/CloudTest.h"

using namespace testing;
using namespace Stallory::Storage;

namespace {

// The least that a save can hold: a measure of progress, and a value that is none.
struct Stable : RecordWriter {
  // Progress goes where conflicts are judged, in the circuit index of region 1. Cash has no say in
  // them, so tests use it to tell whose record won.
  static MainRecord Record(int progress, uint32_t cash) {
    return {.user = UserRecord{.cash = cash},
            .regionDataManagerRecord = {{.regions = {{{1, {.curIdxAmateur = progress}}}}}}};
  }
  void WriteRecord(MainRecord& record) override {
    // The count shows how often a save was made, which the stored text alone could not tell.
    ++writes;
    record = Record(progress, cash);
  }
  // Expects a record with region 1 and both values set, as Record makes it; nothing here handles a
  // missing one.
  void ReadRecord(const MainRecord& record) override {
    progress = *record.regionDataManagerRecord->regions->at(1).curIdxAmateur;
    cash = *record.user->cash;
    if (marksDirtyWhenRead) PersistentData::SetDirty(false);
  }
  // The cash changes even when PersistentData ignores the dirty flag, which is how amounts earned
  // too early can still turn up in the first save.
  void Earn(uint32_t amount, bool forceSync = false) {
    cash += amount;
    PersistentData::SetDirty(forceSync);
  }

  int progress = 1;
  uint32_t cash = 0;
  int writes = 0;
  bool marksDirtyWhenRead = false;
};

// Bases are constructed in this order and destroyed in reverse, so WithTestCloud is there before
// PlatformTest and outlasts it.
class SaveService : protected WithTestCloud, public PlatformTest {
 protected:
  SaveService() {
    cloud.Connect(device, "phone");
    device.options.makeBackend = [this](auto&, auto&) {
      return [this](const platform::HttpRequest& request) {
        // refusal is looked up at each request, so a test can make the cloud fail midway by
        // setting it, without another restart.
        return refusal ? *refusal : cloud.Handler()(request);
      };
    };
    device.Restart();
    startUp->Add<AWSManager>();
    startUp->Add<PersistentData>();
    PersistentData::RegisterRecordWriter(stable);
    // The two managers are joined here: a change of identity reaches PersistentData only through
    // this subscription.
    AWSManager::OnIdentityChange.Subscribe(startUp, PersistentData::HandleIdentityChange);
    PersistentData::OnSynchronize.Subscribe(startUp, [this] { events.push_back("synchronised"); });
    PersistentData::OnReadCorruptData.Subscribe(startUp,
                                                [this](auto&) { events.push_back("corrupt"); });
    PersistentData::OnIncompatibleGameSave.Subscribe(startUp,
                                                     [this] { events.push_back("newer"); });
    CognitoStorageStrategy::OnDiskFull.Subscribe(startUp, [this] { events.push_back("full"); });
  }

  // Without an account the player is a guest. AWSManager goes first because PersistentData is
  // given its syncManager. A second call during a test signs in to another account or replaces the
  // store.
  void Initialize(const std::optional<std::string>& account = {}) {
    AWSManager::Instance->Initialize(account ? std::optional(cloud.google.Token(*account))
                                             : account);
    PersistentData::Initialize(*AWSManager::Instance->syncManager);
  }
  // Leaves the first save in the cloud too.
  void Start(const std::optional<std::string>& account = {}) {
    Initialize(account);
    Sync();
    Sync();
    // Tests that count writes start from zero, whatever the first save took.
    stable->writes = 0;
  }
  // Lets all pending work finish, then hands over the events and empties the list, so each
  // expectation sees only what is new since the last one.
  Saver::Events Settle() {
    device->RunUntilIdle();
    return std::exchange(events, {});
  }
  Saver::Events Sync() {
    PersistentData::Synchronize();
    return Settle();
  }

  std::shared_ptr<platform::Dataset> Stored() {
    return device->Sync().OpenOrCreateDataset("userdata");
  }
  uint32_t StoredCash() { return *RecordJson::Read(Stored()->Get("json").value()).user->cash; }
  // The hash is made to match, so a test that stores broken JSON meets the parser and not the hash
  // check. A version other than "1" stands for a save of another format.
  static void Put(platform::Dataset& dataset, const std::string& json, const char* version = "1") {
    dataset.PutAll({{"json", json},
                    {"hash", CognitoStorageStrategy::ComputeHash(json)},
                    {"version", version}});
  }
  // Ann's other device takes what the cloud has, and then saves this.
  void SaveOnTablet(const std::string& json) {
    // Without this first exchange the tablet would save on top of an outdated copy and could run
    // into a conflict of its own. The ASSERT at the end leaves only this helper, not the test that
    // calls it.
    Tablet().SignIn(cloud.google.Token("ann"));
    Tablet().Sync();
    Put(*Tablet().data, json);
    ASSERT_THAT(Tablet().Sync(), Contains("success"));
  }
  void SaveOnTablet(int progress, uint32_t cash) {
    SaveOnTablet(RecordJson::Write(Stable::Record(progress, cash)));
  }

  engine::Ref<Object> startUp = Object::Create("Bootstrap");
  std::shared_ptr<Stable> stable = std::make_shared<Stable>();
  Saver::Events events;
  std::optional<platform::HttpResponse> refusal;
  // Made when first used, which keeps the phone the oldest platform, and so the game's.
  Saver& Tablet() { return _tablet ? *_tablet : _tablet.emplace(cloud.Handler()); }

 private:
  std::optional<Saver> _tablet;
};

TEST_F(SaveService, IgnoresChangesUntilTheFirstReadAndThenStoresTheDefaults) {
  stable->Earn(5);
  Initialize();
  stable->Earn(5);
  RunFrames(2);
  EXPECT_FALSE(Stored()->Get("json"));
  EXPECT_THAT(
      log.Take(),
      ElementsAre(EndsWith("Stable::Earn before initialization.  Ignoring."),
                  EndsWith("Stable::Earn before first read but after initialization.  Ignoring.")));

  EXPECT_THAT(Sync(), ElementsAre("synchronised"));
  // Both amounts of 5 are there: the flags were ignored, but the values stayed in memory and
  // became the first save.
  EXPECT_EQ(StoredCash(), 10);
  EXPECT_EQ(Stored()->Get("version"), "1");
  EXPECT_EQ(Stored()->Get("hash"), CognitoStorageStrategy::ComputeHash(*Stored()->Get("json")));
  EXPECT_THAT(AWSManager::Instance->GetCognitoId(), StartsWith("us-east-1:"));

  // A writer that sets the flag while it is being read would otherwise cause a save after every
  // load.
  stable->marksDirtyWhenRead = true;
  stable->writes = 0;
  Sync();
  RunFrames(1);
  EXPECT_EQ(stable->writes, 0);
  EXPECT_THAT(log.Take(),
              ElementsAre(EndsWith("Stable set the dirty flag during ReadRecord.  Ignoring.")));
}

TEST_F(SaveService, SavesOnceForAllChangesAndNeverDuringARace) {
  Start();
  // During a race neither the frames, nor the quit, nor the synchronisation may store the 3
  // earned, and the synchronisation must not read the old 0 over it either.
  PersistentData::SetIsGameplayActive(true);
  stable->Earn(1, /*forceSync=*/true);
  stable->Earn(2);
  RunFrames(5);
  world.NotifyQuit();
  EXPECT_THAT(Sync(), ElementsAre("synchronised"));
  EXPECT_EQ(stable->cash, 3);
  EXPECT_EQ(StoredCash(), 0);

  PersistentData::SetIsGameplayActive(false);
  RunFrames(5);
  // Both changes end up in one write. The sync forced during the race was put off, not lost, as
  // the event arrives without a call to Sync.
  EXPECT_EQ(stable->writes, 1);
  EXPECT_THAT(Settle(), ElementsAre("synchronised"));

  // Stopping the synchronisation does not stop local saves: 3 + 4 + 8 = 15 is stored on quitting.
  PersistentData::DebugStopSyncing();
  stable->Earn(4, /*forceSync=*/true);
  RunFrames(1);
  EXPECT_THAT(Settle(), IsEmpty());
  stable->Earn(8);
  world.NotifyQuit();
  EXPECT_EQ(StoredCash(), 15);
}

TEST_F(SaveService, SynchronisesOnComingBackUnlessToldNotTo) {
  Start();
  for (const bool shouldSync : {true, false}) {
    PersistentData::SetAppResumeSyncBehavior(shouldSync);
    world.SetPaused(true);
    world.SetPaused(false);
    // Settle starts no synchronisation itself, so an event here can only come from the return to
    // the game.
    EXPECT_THAT(Settle(), SizeIs(shouldSync ? 1 : 0));
  }
}

TEST_F(SaveService, GoesOnWithTheStoredRecordWhenTheCloudFails) {
  Initialize();
  Put(*Stored(), RecordJson::Write(Stable::Record(3, 70)));
  // The hash no longer fits the text. That is logged, yet the record is still used, as the 70
  // shows.
  Stored()->Put("hash", "tampered");
  device->Device().SwitchNetwork(false);
  EXPECT_THAT(Sync(), ElementsAre("synchronised"));
  EXPECT_EQ(stable->cash, 70);
  EXPECT_THAT(log.Take(), ElementsAre(EndsWith("Sync failed for dataset : userdata"),
                                      EndsWith("Detected bad hash!")));

  device->Device().SwitchNetwork(true);
  // This time the network works and the service answers with an error. The game still gets its
  // "synchronised", while a refresh of the credentials reports failure through its second
  // callback.
  refusal = {.status = 500, .body = R"({"__type": "InternalErrorException", "message": "Oops"})"};
  EXPECT_THAT(Sync(), ElementsAre("synchronised"));
  AWSManager::Instance->RefreshCredentials([this] { events.push_back("refreshed"); },
                                           [this] { events.push_back("refused"); });
  EXPECT_THAT(Settle(), ElementsAre("refused"));
  EXPECT_THAT(log.Take(), IsSupersetOf({HasSubstr("StatusCode of InternalServerError and ErrorCode "
                                                  "of InternalErrorException"),
                                        HasSubstr("DataStorageException with message: Oops")}));
}

TEST_F(SaveService, ProgressOutlastsAFullDisk) {
  Start();
  device->Files().SimulateFullDisk(true);
  stable->Earn(100);
  RunFrames(3);
  // Three frames with a full disk give one report, not three.
  EXPECT_THAT(Settle(), ElementsAre("full"));
  device->Files().SimulateFullDisk(false);
  EXPECT_THAT(Sync(), ElementsAre("synchronised"));
  // The change may still be unsaved, and loading the stored record must not put the old 0 in place
  // of the 100.
  PersistentData::ForceDataLoadWithoutSync();
  EXPECT_EQ(stable->cash, 100);

  world.NotifyQuit();
  EXPECT_EQ(StoredCash(), 100);
}

TEST_F(SaveService, NeverOverwritesASaveThatItCannotRead) {
  Start("ann");
  SaveOnTablet("{torn");
  EXPECT_THAT(Sync(), ElementsAre("corrupt"));
  // Once a save has proved unreadable, neither a frame nor a quit may replace it, though the dirty
  // flag has been asked for.
  stable->Earn(5);
  RunFrames(2);
  world.NotifyQuit();
  EXPECT_EQ(Stored()->Get("json"), "{torn");

  Put(*Stored(), "{}", "2");
  PersistentData::ForceDataLoadWithoutSync();
  RunFrames(2);
  EXPECT_THAT(events, ElementsAre("newer"));
  EXPECT_EQ(Stored()->Get("json"), "{}");
  EXPECT_THAT(log.Take(), Contains(HasSubstr("parse error")));
}

TEST_F(SaveService, SigningInTakesTheAccountsSaveThoughTheGuestPlaysOn) {
  SaveOnTablet(2, 9000);
  Start();
  const std::string guestId = AWSManager::Instance->GetCognitoId();
  // The guest is far ahead, 30 against 2, so the outcome shows that a change of identity outranks
  // progress.
  stable->progress = 30;

  Initialize("ann");
  PersistentData::Synchronize();
  // The guest earns in every frame while the sign-in is under way, so the account's record arrives
  // with unsaved changes waiting. The limit of 100 frames ends the loop if no event comes.
  for (int frame = 0; frame < 100 && events.empty(); ++frame) {
    stable->Earn(1);
    RunFrames(1);
  }
  EXPECT_THAT(Settle(), ElementsAre("synchronised"));
  EXPECT_EQ(stable->progress, 2);
  EXPECT_EQ(stable->cash, 9000);
  EXPECT_EQ(AWSManager::Instance->GetCognitoId(), Tablet().Id());
  EXPECT_NE(guestId, Tablet().Id());

  // Another round must not carry the guest's values to the account; the tablet still finds 2 and
  // 9000.
  Sync();
  EXPECT_THAT(Tablet().Sync(), ElementsAre("success")) << "the guest's dataset is still there";
  EXPECT_EQ(Tablet().data->Get("json"), RecordJson::Write(Stable::Record(2, 9000)));
  EXPECT_THAT(log.Take(), Each(HasSubstr("LoadData with the dirty flag set")));
}

TEST_F(SaveService, ChangesThatWaitGiveWayOnlyToAtLeastAsMuchProgress) {
  Start("ann");
  struct Case {
    int here, there;
    bool isStored;  // The store then sees a conflict; otherwise it just takes the cloud's record.
    uint32_t cash;
  };
  // Used as cash, these two mark the device whose record won.
  constexpr uint32_t Here = 1, There = 2;
  for (const Case& c : std::vector<Case>{
           {5, 4, true, Here}, {6, 6, true, There}, {8, 7, false, Here}, {9, 20, false, There}}) {
    SaveOnTablet(c.there, There);
    stable->progress = c.here;
    stable->cash = 0;
    stable->Earn(Here);
    // A frame puts the change into the store, which then conflicts with the cloud. Earn(0) sets
    // the flag again without altering the amount, so a change is waiting in either case.
    if (c.isStored) RunFrames(1);
    stable->Earn(0);
    EXPECT_THAT(Sync(), ElementsAre("synchronised"));
    // If the phone won, the frame stores its record and the second round sends it, so the tablet
    // begins the next case from there.
    RunFrames(1);
    Sync();
    EXPECT_EQ(stable->cash, c.cash) << c.here;
    EXPECT_EQ(StoredCash(), c.cash) << c.here;
  }
  EXPECT_THAT(log.Take(), Contains(EndsWith("Sync conflict for dataset: userdata")).Times(2));
}

TEST_F(SaveService, ProgressThatAFullDiskKeptOutOfAConflictStillCounts) {
  Start("ann");
  stable->Earn(1);
  RunFrames(1);
  SaveOnTablet(3, 9000);
  device->Files().SimulateFullDisk(true);
  // The store still holds progress 1, which loses to the tablet's 3. Only memory knows of the 5,
  // and that has to decide, leaving 1 + 1 = 2 in cash.
  stable->progress = 5;
  stable->Earn(1);
  RunFrames(1);
  device->Files().SimulateFullDisk(false);

  EXPECT_THAT(Sync(), ElementsAre("full", "synchronised"));
  EXPECT_EQ(stable->progress, 5);
  world.NotifyQuit();
  EXPECT_EQ(StoredCash(), 2);
  EXPECT_THAT(log.Take(), ElementsAre(EndsWith("Sync conflict for dataset: userdata")));
}

TEST_F(SaveService, ANewStoreReadsWhatTheLastOnesSynchronisationBringsIn) {
  Start("ann");
  SaveOnTablet(7, 9000);
  // Not Sync, because the exchange must still be under way when Initialize puts a new store in
  // place. The tablet's 9000 then arrives through the new one, and 1 more makes 9001.
  PersistentData::Synchronize();
  Initialize("ann");
  Settle();
  stable->Earn(1);
  RunFrames(1);
  EXPECT_EQ(stable->progress, 7);
  EXPECT_EQ(StoredCash(), 9001);
}

TEST_F(SaveService, TheDevelopersSwitchesEachWorkOnce) {
  SaveOnTablet(2, 9000);
  Put(*Stored(), RecordJson::Write(Stable::Record(3, 70)));
  device->Settings().SetInt("wipeData", 1);
  device->Settings().SetInt("resetUser", 1);
  Initialize("ann");
  // The local copy is gone before any synchronisation. Afterwards the stored cash is 0, so the
  // cloud's 9000 has not come back either.
  EXPECT_FALSE(Stored()->Get("json"));
  EXPECT_THAT(Sync(), ElementsAre("synchronised"));
  EXPECT_EQ(StoredCash(), 0);
  // The switches are removed once used, or each later start would wipe the data again.
  EXPECT_FALSE(device->Settings().Has("wipeData") || device->Settings().Has("resetUser"));
  EXPECT_THAT(log.Take(), ElementsAre(EndsWith("Wiping Data!"),
                                      EndsWith("Performing reset of persistent data.")));
}

}  // namespace
