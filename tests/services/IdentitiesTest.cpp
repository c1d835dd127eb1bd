/*
 * Checks how guests become accounts through a login from a test issuer, and how two identities are
 * merged. A first login ties the guest's id to the account, while a login that already has an
 * account moves the guest's scores, prizes, rewards and saves over to it. Refresh is the step at
 * which a device presents its token, and the client then takes on whatever id the backend answers.
 */
#include "tests/services/BackendTest.h"
#include "tests/services/TestGoogle.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* NotAuthorized = "NotAuthorizedException";

class Identities : public BackendTest {
 protected:
  // The base has already started a backend without an issuer, so it is started again with the
  // settings of this one.
  Identities() { Restart(google.Settings()); }

  TestGoogle google;
};

TEST_F(Identities, AGuestWhoSignsInKeepsItsIdAndThenNeedsThatLogin) {
  TestClient phone = Player();
  const std::string guestId = phone.id;
  EXPECT_EQ(phone.Refresh(TestIssuer().Token()), NotAuthorized) << "forged";
  EXPECT_EQ(phone.Refresh(google.Token("ann")), "");
  EXPECT_EQ(phone.id, guestId);
  // A new device with the same login gets the former guest's id, so the account has taken it over
  // and no second one was made.
  EXPECT_EQ(Player(google.Token("ann")).id, guestId);

  EXPECT_EQ(phone.Refresh(), NotAuthorized);
  EXPECT_EQ(phone.Refresh(google.Token("bob")), NotAuthorized);
  EXPECT_NE(Player(google.Token("bob")).id, guestId);
  // Bob has an identity of his own by now, and his login still must not open or merge Ann's.
  EXPECT_EQ(phone.Refresh(google.Token("bob")), NotAuthorized);
}

TEST_F(Identities, ASecondDevicesGuestIsMergedIntoTheAccount) {
  const std::string token = google.Token("ann");
  const TestClient phone = Player(token);
  phone.Update("save", {TestClient::Replace("json", "phone", 0)});
  TestClient tablet = Player();
  tablet.Post(100);
  engine::Clock::Advance(std::chrono::weeks(1));
  // The week has outlasted the credentials, so new ones are needed before anything can be posted.
  tablet.Refresh();
  tablet.Post(7);
  tablet.Update("save", {TestClient::Replace("json", "tablet", 0)});
  tablet.Call("tapjoy", "postreward", {{"offerId", "BuyCash"}});
  // The copy keeps the id and credentials from before the merge, like a device that never received
  // the answer.
  TestClient guest = tablet;

  tablet.Refresh(token);
  EXPECT_EQ(tablet.id, phone.id);
  // The account's own save stays in place, and the guest's is kept beside it under a name that
  // ends in the guest's id, until a device deletes it.
  const std::string merged = "save." + guest.id;
  EXPECT_EQ(tablet.List("save")["Records"][0]["Value"], "phone");
  EXPECT_EQ(tablet.List("save")["MergedDatasetNames"], Json::array({merged}));
  EXPECT_EQ(tablet.List(merged)["Records"][0]["Value"], "tablet");
  tablet.Sync("DELETE", merged);
  EXPECT_EQ(tablet.List("save")["MergedDatasetNames"], Json::array());
  // The 100 points belong to the week that ended and live on as three awards; the current week has
  // the 7.
  EXPECT_EQ(tablet.Boards()[0]["ownRecord"]["score"], 7);
  EXPECT_EQ(tablet.Awards().size(), 3u);
  EXPECT_EQ(tablet.Rewards().size(), 1u);

  // The guest's id opens nothing by itself, but a device that missed the answer can ask again.
  EXPECT_EQ(guest.List("save")["__type"], "ExpiredTokenException");
  EXPECT_EQ(guest.Refresh(), NotAuthorized);
  EXPECT_EQ(guest.Refresh(google.Token("bob")), NotAuthorized);
  EXPECT_EQ(guest.Refresh(token), "");
  EXPECT_EQ(guest.id, phone.id);
}

TEST_F(Identities, AMergeAfterAPeriodsEndKeepsThePrizesAndPlacesOfBoth) {
  TestClient guest = Player();
  guest.Post(100);
  Player(google.Token("ann")).Post(50);
  engine::Clock::Advance(std::chrono::weeks(1));

  // The second is a device that missed the answer.
  TestClient(guest).Refresh(google.Token("ann"));
  guest.Refresh(google.Token("ann"));
  const Json awards = guest.Awards();
  // With 100 points the guest leads shard, region and cohort, and Ann's 50 come second in the
  // shard for 20 premium. Region and cohort pay the first place alone, which makes four. The
  // repeated merge must not add to them.
  ASSERT_EQ(awards.size(), 4u) << "three first places and a second";
  EXPECT_EQ(awards[3]["awards"]["premium"], 20);
}

TEST_F(Identities, FollowTheIssuersChangeOfKeysWithinAMinute) {
  TestClient ann = Player(google.Token("ann"));
  google.ChangeKeys();
  // The backend still holds the old keys, so even a genuine token fails until a minute has passed
  // and it fetches the new ones.
  EXPECT_EQ(ann.Refresh(google.Token("ann")), NotAuthorized);
  engine::Clock::Advance(1min);
  EXPECT_EQ(ann.Refresh(google.Token("ann")), "");
}

TEST_F(Identities, NoLoginPassesWithoutTheIssuer) {
  TestClient guest = Player();
  Restart();
  EXPECT_EQ(guest.Refresh(google.Token("ann")), NotAuthorized);
  // The temporary issuer is gone at the end of this line, so the settings lead to a server that no
  // longer answers.
  const std::string closedDown = TestGoogle().Settings();
  Restart(closedDown);
  LogCapture log;
  EXPECT_EQ(guest.Refresh(google.Token("ann")), "ExternalServiceException");
  EXPECT_EQ(log.Take().size(), 1u);
  // A guest without a login does not need the issuer and gets through while it is down.
  EXPECT_EQ(guest.Refresh(), "");
}

}  // namespace
