/*
 * Lets two devices save and synchronise against one backend, and checks the events each hears and
 * the text each ends up with. Both begin from the shared text "start", so a test decides by the
 * order of Save and Sync which device uploads first and which one meets the other's change. To
 * stage lost replies, races and bad answers, a test sets `meddler`, which sees a request before
 * the backend does and may act, throw or answer in its place.
 */
#include "tests/platform/CloudTest.h"
#include "tests/platform/TlsServer.h"

namespace platform {
namespace {

using Choice = Saver::Choice;

class Sync : public CloudTest {
 protected:
  Sync() { Join(phone, tablet, "start"); }

  // Runs `action` once, when the next upload is about to reach the backend.
  void BeforeUpload(std::function<void()> action) {
    meddler = [this, action](const HttpRequest& request) mutable {
      // The action is emptied before it runs, so an upload that it causes itself goes straight to
      // the backend and does not start it again.
      if (action && IsUpload(request)) std::exchange(action, {})();
      return backend->Handle(request);
    };
  }

  Saver phone{cloud};
  Saver tablet{cloud};
};

// Built on CloudTest and not on Sync, because these devices must reach the cloud through the TLS
// server's settings.
TEST_F(CloudTest, TwoDevicesConvergeOverTlsAfterConflictingWrites) {
  const TlsServer server(cloud);
  Saver phone({}, server.Settings());
  Saver tablet({}, server.Settings());
  Join(phone, tablet, "start");

  // In each round the phone uploads first and the tablet meets the conflict. Local lets the
  // tablet's text win and Remote the phone's; the phone's second Sync then fetches the result.
  for (const auto& [choice, winner] :
       {std::pair(Choice::Local, "tablet"), {Choice::Remote, "phone"}}) {
    const std::string round = std::string(" over the other, said ") + winner;
    phone.Save("phone" + round);
    tablet.Save("tablet" + round);
    tablet.choice = choice;
    EXPECT_EQ(phone.Sync(), Events{"success"});
    EXPECT_EQ(tablet.Sync(), (Events{"conflict", "success"}));
    EXPECT_EQ(phone.Sync(), Events{"success"});
    EXPECT_EQ(phone.Saved(), winner + round);
    EXPECT_EQ(tablet.Saved(), winner + round);
  }
  // In the last round the tablet gave up its own text, which has to remain in its backup.
  EXPECT_EQ(tablet.data->Backup("json"), "tablet over the other, said phone");
}

TEST_F(Sync, SavingTheSameTextAgainIsNoConflict) {
  phone.Save("later");
  phone.Sync();
  // The tablet already holds "start", so this save is no change of its own and the phone's text
  // can simply replace it.
  tablet.Save("start");
  EXPECT_EQ(tablet.Sync(), Events{"success"});
  EXPECT_EQ(tablet.Saved(), "later");
}

TEST_F(Sync, AHalfResolvedConflictChangesNothing) {
  phone.Save("phone");
  phone.Sync();
  tablet.Save("tablet");
  tablet.choice = Choice::Nothing;
  EXPECT_EQ(tablet.Sync(), (Events{"conflict", "failure"}));
  EXPECT_EQ(tablet.error->kind, Kind::DataConflict);
  EXPECT_EQ(tablet.Saved(), "tablet");

  // The unresolved conflict was not forgotten: the next Sync raises it again, and this time it
  // gets an answer.
  tablet.choice = Choice::Remote;
  EXPECT_EQ(tablet.Sync(), (Events{"conflict", "success"}));
  EXPECT_EQ(tablet.Saved(), "phone");
}

TEST_F(Sync, AnUploadThatIsOvertakenBecomesAConflict) {
  phone.Save("phone");
  tablet.Save("tablet");
  // The tablet's upload is stored while the phone's is on its way, so the phone's arrives with an
  // outdated count and is refused.
  BeforeUpload([this] { tablet.Sync(); });
  EXPECT_EQ(phone.Sync(), (Events{"conflict", "success"}));
  EXPECT_EQ(phone.Saved(), "tablet");
}

TEST_F(Sync, ASaveDuringAnUploadGoesWithTheNext) {
  phone.Save("first");
  // Both calls to Synchronize come while one is running. Two successes are expected, not three, so
  // they share a single further run.
  BeforeUpload([this] {
    phone.Save("second");
    phone.data->Synchronize();
    phone.data->Synchronize();
  });
  EXPECT_EQ(phone.Sync(), (Events{"success", "success"}));
  tablet.Sync();
  EXPECT_EQ(tablet.Saved(), "second");
}

TEST_F(Sync, AnUploadWhoseReplyWasLostDoesNotUndoLaterSaves) {
  meddler = [this](const HttpRequest& request) {
    // The backend stores the upload before the line breaks, so the phone reports a failure for a
    // write that succeeded. The next Sync must not take that "first" for another device's change.
    const HttpResponse response = backend->Handle(request);
    if (IsUpload(request)) throw std::runtime_error("the line is dead");
    return response;
  };
  phone.Save("first");
  EXPECT_EQ(phone.Sync(), Events{"failure"});
  EXPECT_EQ(phone.error->kind, Kind::Network);

  meddler = {};
  phone.Save("second");
  EXPECT_EQ(phone.Sync(), Events{"success"});
  tablet.Sync();
  EXPECT_EQ(tablet.Saved(), "second");
}

TEST_F(Sync, ADeletionReachesTheOtherDeviceWhichKeepsABackup) {
  phone.data->Delete();
  EXPECT_EQ(phone.Sync(), Events{"success"});
  EXPECT_EQ(tablet.Sync(), (Events{"deleted", "success"}));
  EXPECT_EQ(tablet.Saved(), "nothing");
  EXPECT_EQ(tablet.data->Backup("json"), "start");

  // A save after the deletion begins the data anew, and the phone receives it as an ordinary
  // change.
  tablet.Save("anew");
  EXPECT_EQ(tablet.Sync(), Events{"success"});
  EXPECT_EQ(phone.Sync(), Events{"success"});
  EXPECT_EQ(phone.Saved(), "anew");
}

TEST_F(Sync, AWipeDuringASynchronisationStillGetsTheCloudsCopy) {
  phone.Save("last");
  // The wipe comes after the upload was sent and before the backend handles it, so the same Sync
  // has to bring "last" back to the emptied device.
  BeforeUpload([this] { phone.device->Sync().WipeData(); });
  EXPECT_EQ(phone.Sync(), Events{"success"});
  EXPECT_EQ(phone.Saved(), "last");
}

TEST_F(Sync, ReadsAListInPages) {
  meddler = [](const HttpRequest& request) {
    // The first page names the token `a/b`, which must be escaped in the address. Sent raw, it
    // would get the first page again and never the one with "json".
    const bool isSecond = request.url.ends_with("nextToken=a%2Fb");
    return HttpResponse{.body = fmt::format(
                            R"({{"Records": [{{"Key": "{}", "Value": "{}", "SyncCount": 9}}],
                                 "DatasetSyncCount": 9, "SyncSessionToken": "t", "NextToken": {}}})",
                            isSecond ? "json" : "hash", isSecond ? "paged" : "#paged",
                            isSecond ? "null" : R"("a/b")")};
  };
  EXPECT_EQ(phone.Sync(), Events{"success"});
  EXPECT_EQ(phone.Saved(), "paged");
}

TEST_F(Sync, NoBadReplyCostsTheSave) {
  const auto listing = [](const std::string& fields) {
    return HttpResponse{.body = R"({"SyncSessionToken": "t", )" + fields + "}"};
  };
  // Each reply is bad in its own way: a page that is not JSON, missing fields, a value of the
  // wrong type, a count too large for an integer. The "for ever" token comes back with every page,
  // so a reader that trusted it would never finish.
  const std::pair<HttpResponse, Kind> cases[] = {
      {{.body = "<html>Please sign in to this hotel's network</html>"}, Kind::DataStorage},
      {{.body = "{}"}, Kind::DataStorage},
      {listing(R"("Records": [{"Key": "json", "Value": 5}])"), Kind::DataStorage},
      {listing(R"("DatasetSyncCount": 1e300)"), Kind::DataStorage},
      {listing(R"("Records": [{"Key": "a"}], "NextToken": "for ever")"), Kind::DataStorage},
      {listing(R"("DatasetExists": false)"), Kind::DataStorage},
      {{.status = 409, .body = R"({"__type": "ResourceConflictException"})"}, Kind::DataConflict},
      {{.status = 503, .body = R"({"__type": "a.b#Busy", "message": "Later"})"},
       Kind::DataStorage}};
  phone.Save("mine");
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.first.body);
    meddler = [&](const HttpRequest&) { return entry.first; };
    EXPECT_EQ(phone.Sync(), Events{"failure"});
    EXPECT_EQ(phone.error->kind, entry.second);
    EXPECT_EQ(phone.Saved(), "mine");
  }
  // This is the error of the last case; its type has lost everything up to the `#`.
  EXPECT_THAT(phone.error->service.value(), testing::FieldsAre(503, "Busy", "Later"));
}

}  // namespace
}  // namespace platform
