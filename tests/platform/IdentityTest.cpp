/*
 * Checks which identity a player's save belongs to as devices start offline, sign in, change
 * accounts, or lose the backend or their own store. The Identity fixture begins with a guest's
 * phone that has already uploaded the text "phone". A test then changes the login, the clock or
 * the backend, synchronises again, and compares the events, the id and the saved text.
 */
#include "tests/platform/CloudTest.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

class Identity : public CloudTest {
 protected:
  Identity() {
    // Set before the first synchronisation, so that credentials are issued in virtual time and
    // Advance can make them expire. The base fixture's destructor restores the real clock.
    engine::Clock::MakeVirtual(std::chrono::sys_days(2027y / 1 / 4));
    phone.Save("phone");
    EXPECT_EQ(phone.Sync(), Events{"success"});
    // The id is known only once a synchronisation has fetched it.
    guestId = phone.Id();
  }

  Saver phone{cloud};
  std::string guestId;
};

TEST_F(CloudTest, AFirstLaunchOfflineSavesAndCatchesUpLater) {
  Saver phone({});
  phone.device->Device().SwitchNetwork(false);
  phone.Save("offline");
  EXPECT_EQ(phone.Sync(), Events{"failure"});
  EXPECT_EQ(phone.error->kind, Kind::Network);

  // The restart also brings the network back.
  phone.Restart();
  EXPECT_EQ(phone.Sync(), Events{"success"});
  // With the local copy gone, the text can only return from the cloud, which proves that it was
  // uploaded.
  phone.device->Sync().WipeData();
  EXPECT_EQ(phone.Saved(), "nothing");
  phone.Sync();
  EXPECT_EQ(phone.Saved(), "offline");
}

TEST_F(Identity, CredentialsAreSharedUntilTheyRunOut) {
  int refreshes = 0;
  meddler = [&](const HttpRequest& request) {
    // Requests for credentials go to an address that ends in a slash, those for datasets to one
    // that ends in a name. The comparison adds 0 or 1.
    refreshes += request.url.ends_with("/");
    return backend->Handle(request);
  };
  EXPECT_EQ(phone.Sync(), Events{"success"});
  EXPECT_EQ(refreshes, 0);

  engine::Clock::Advance(72h);
  // Not waited for: the synchronisation that follows needs credentials at the same time, and both
  // must share one refresh.
  phone.device->Identity().GetCredentials(phone, [](const auto& error) { EXPECT_FALSE(error); });
  EXPECT_EQ(phone.Sync(), Events{"success"});
  EXPECT_EQ(refreshes, 1);

  // The device sleeps in the middle of a synchronisation.
  phone.data->Synchronize();
  // The credentials were valid when the synchronisation began and have run out before it goes on,
  // so it has to refresh them once more.
  engine::Clock::Advance(72h);
  EXPECT_EQ(phone.Finish(), Events{"success"});
  EXPECT_EQ(refreshes, 2);
}

TEST_F(Identity, CredentialsThatArriveExpiredAreAnError) {
  phone.Restart();
  phone.data->Synchronize();
  // The restart made new credentials necessary. The clock moves on after they are asked for but
  // before they are handled, so they are out of date on arrival.
  engine::Clock::Advance(2h);
  EXPECT_EQ(phone.Finish(), Events{"failure"});
  EXPECT_EQ(phone.error->kind, Kind::Client);
  EXPECT_STREQ(phone.error->what(), "The retrieved credentials have already expired");
}

TEST_F(Identity, ASignedInIdentityIsKeptWhileItsLoginIsMissingOrBad) {
  phone.SignIn(google.Token("ann"));
  EXPECT_EQ(phone.Sync(), Events{"success"});

  // The id outlives the restart but the login doesn't. The device must report the failure rather
  // than become a new guest.
  phone.Restart();
  EXPECT_EQ(phone.Sync(), Events{"failure"});
  EXPECT_TRUE(phone.error->HasCode("NotAuthorizedException"));
  phone.SignIn("forged");
  EXPECT_EQ(phone.Sync(), Events{"failure"});

  // A login that is added during a refresh counts for that refresh.
  phone.data->Synchronize();
  phone.SignIn(google.Token("ann"));
  EXPECT_EQ(phone.Finish(), Events{"success"});
  // The account was new, so it was attached to the guest's identity, and the id has stayed the
  // same throughout.
  EXPECT_EQ(phone.Id(), guestId);
}

TEST_F(Identity, AGuestWhoJoinsAnAccountMeetsItsSaveAsAConflict) {
  Saver tablet(cloud);
  // The tablet uses the account first, so the account belongs to the tablet's identity and the
  // phone has to change over to it.
  tablet.SignIn(google.Token("ann"));
  tablet.Save("tablet");
  tablet.Sync();

  // Both records have the same sync count, under different identities.
  phone.SignIn(google.Token("ann"));
  EXPECT_EQ(phone.Sync(), (Events{"new identity", "merged", "conflict", "success"}));
  EXPECT_EQ(phone.Id(), tablet.Id());
  EXPECT_EQ(phone.Saved(), "tablet");
  // The conflict was resolved with the remote record; the local text that lost is kept as a
  // backup.
  EXPECT_EQ(phone.data->Backup("json"), "phone");
  EXPECT_EQ(phone.Sync(), Events{"success"});

  // Only its synchronisations keep the merged dataset alive.
  ASSERT_THAT(phone.merged, testing::ElementsAre("userdata." + guestId));
  auto merged = phone.device->Sync().OpenOrCreateDataset(phone.merged[0]);
  // Reads the guest's old save, then deletes the dataset. It is disposed of first, and must still
  // carry out the calls that follow.
  merged->OnSyncSuccess.Subscribe(phone, [](Dataset& dataset) {
    EXPECT_EQ(dataset.Get("json"), "phone");
    dataset.Dispose();
    dataset.Delete();
    dataset.Synchronize();
  });
  // The exchange empties the test's only pointer, and the temporary one is gone when this
  // statement ends, before the synchronisation has run.
  std::exchange(merged, {})->Synchronize();
  phone.Finish();
  EXPECT_EQ(tablet.Sync(), Events{"success"});
}

TEST_F(Identity, AnotherAccountsLoginChangesTheIdentity) {
  phone.SignIn(google.Token("ann"));
  phone.Sync();
  phone.SignIn(google.Token("bob"));
  // The account has no save yet, so the phone's own goes along to the new identity without a
  // conflict.
  EXPECT_EQ(phone.Sync(), (Events{"new identity", "success"}));
  EXPECT_NE(phone.Id(), guestId);
}

TEST_F(Identity, ABackendThatHasLostEverythingGetsTheSaveAgain) {
  // The new backend doesn't know the phone's id, so the phone gets another and must upload its
  // save again, although it had been synchronised before.
  ReplaceBackend();
  EXPECT_EQ(phone.Sync(), (Events{"new identity", "success"}));
  phone.device->Sync().WipeData();
  phone.Sync();
  EXPECT_EQ(phone.Saved(), "phone");
}

TEST_F(Identity, ADamagedStoreIsRefilledFromTheCloud) {
  // The device must have let go of its store before the file is overwritten.
  phone.device.Stop();
  engine::WriteFile(phone.device.options.dataFolder / RecordStore::FileName, "not a database");
  phone.Restart();
  // The damaged file is moved away and an empty store takes its place, which the next
  // synchronisation fills.
  EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr("set aside")));
  EXPECT_EQ(phone.Sync(), Events{"success"});
  EXPECT_EQ(phone.Saved(), "phone");
}

}  // namespace
}  // namespace platform
