/*
 * Sends requests straight to the backend's handler and checks what it refuses, what it stores and
 * what survives a restart or a broken data folder. Players sign their requests with credentials
 * that the backend gave them, and signatures and expiry are judged by the fixture's virtual clock.
 * Tests therefore move that clock to make a request stale or credentials expire. A restart opens
 * the same data folder again, which shows whether something was really stored.
 */
#include "tests/services/BackendTest.h"

#include <thread>

#include "tests/support/LogCapture.h"

using namespace std::chrono_literals;

TEST_F(BackendTest, RefusesBadRequestsAndChangesNothing) {
  const TestClient ann = Player();
  const TestClient bob = Player();
  const Json before = ann.Post(100);

  // A good score comes first, which must be undone with the rest.
  const auto post = [&](const Json& changes) {
    Json second = ann.ScoreUpdate(1);
    second.update(changes);
    return TestClient::Envelope("postscores", {{"scores", {ann.ScoreUpdate(1), second}}});
  };
  const std::string good = post(Json::object());
  const auto byAnn = [&](const std::string& body) { return ann.WebRequest("leaderboard", body); };
  const auto signedAt = [&](std::chrono::minutes offset) {
    // The clock moves just for the signing and then returns, so the request carries a shifted time
    // when it is sent.
    engine::Clock::Advance(offset);
    const auto request = byAnn(good);
    engine::Clock::Advance(-offset);
    return request;
  };
  const auto signedWith = [&](const platform::Credentials& credentials) {
    // A copy takes the false credentials, so that `ann` can still read her boards correctly.
    TestClient forger = ann;
    forger.credentials = credentials;
    return forger.WebRequest("leaderboard", good);
  };
  auto unsignedRequest = byAnn(good);
  unsignedRequest.headers.clear();
  auto altered = byAnn(good);
  // The body changes after the signing, so the signature in the headers no longer fits it.
  altered.body = post({{"score", 9}});
  const auto& [keyId, secret, token, expiry] = ann.credentials;
  // This is well-formed JSON, so it is the depth that must be refused; a parser that recursed
  // through 500,000 levels would exhaust the stack.
  const std::string deep = std::string(500'000, '[') + std::string(500'000, ']');

  // Each case breaks one thing about a request that would otherwise pass. "oversized", for
  // example, adds nothing but spaces, so its JSON stays valid and its length alone is at fault.
  const std::tuple<const char*, platform::HttpRequest, const char*> cases[] = {
      {"unsigned", unsignedRequest, "AUTHENTICATION"},
      {"altered", altered, "AUTHENTICATION"},
      {"stale", signedAt(-16min), "AUTHENTICATION"},
      {"from the future", signedAt(16min), "AUTHENTICATION"},
      {"unknown key", signedWith({"X", secret, token}), "AUTHENTICATION"},
      {"wrong secret", signedWith({keyId, "x", token}), "AUTHENTICATION"},
      {"wrong token", signedWith({keyId, secret, bob.credentials.sessionToken}), "AUTHENTICATION"},
      {"wrong service", ann.WebRequest("leaderboard", good, {"us-west-2", "s3"}), "AUTHENTICATION"},
      {"foreign score", byAnn(post({{"userId", bob.id}})), "AUTHORIZATION"},
      {"foreign awards",
       ann.WebRequest("awards", TestClient::Envelope("getpendingawards", {{"userId", bob.id}})),
       "AUTHORIZATION"},
      {"another service's action", ann.WebRequest("awards", good), "INVALID_ACTION"},
      {"not JSON", byAnn("{\xFF"), "INVALID_REQUEST"},
      {"deep", byAnn(R"({"a":)" + deep + R"(,"b":1,"c":2})"), "INVALID_REQUEST"},
      {"oversized", byAnn(good + std::string(services::Backend::MaxBodyBytes, ' ')),
       "INVALID_REQUEST"},
      {"negative", byAnn(post({{"score", -1}})), "INVALID_REQUEST"},
      {"overflowing", byAnn(post({{"score", INT64_MAX}})), "INVALID_REQUEST"},
      {"wrong kind", byAnn(post({{"score", "1"}})), "INVALID_REQUEST"},
      {"other shard", byAnn(post({{"shard", 2}})), "INVALID_REQUEST"},
      {"long card", byAnn(post({{"metadata", std::string(5000, 'x')}})), "INVALID_REQUEST"},
  };
  for (const auto& [name, request, errorType] : cases) {
    EXPECT_EQ(ann.Send(request).at("errorType"), errorType) << name;
    // Compared after every case, so a first score that was stored before the second was refused
    // would show.
    EXPECT_EQ(ann.Boards(), before) << name;
  }
  // The same body passes when signed 14 minutes ago. The refusals above were thus not due to the
  // body, and the limit lies between 14 and 16 minutes.
  EXPECT_EQ(ann.Send(signedAt(-14min)).at("errorType"), "SUCCESS");
}

TEST_F(BackendTest, CredentialsOutliveARestartButNotTheirHour) {
  TestClient ann = Player();
  Restart();
  engine::Clock::Advance(59min);
  EXPECT_EQ(ann.List("userdata").at("Count"), 0);
  // Now exactly 60 minutes have passed since the credentials were given out, and on that bound
  // they no longer count.
  engine::Clock::Advance(1min);
  EXPECT_EQ(ann.List("userdata").at("__type"), "ExpiredTokenException");
  ann.Refresh();
  EXPECT_EQ(ann.List("userdata").at("Count"), 0);
}

TEST_F(BackendTest, LosesNothingOfRequestsFromManyThreads) {
  const TestClient ann = Player();
  {
    // The threads join when this block ends, so the boards are read after all 4 * 10 posts of one
    // point, which add up to 40.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
      threads.emplace_back([&] {
        for (int post = 0; post < 10; ++post) ann.Post(1);
      });
    }
  }
  EXPECT_EQ(ann.Boards()[0]["ownRecord"]["score"], 40);
}

TEST_F(BackendTest, SetsADamagedDatabaseAsideAndForgetsItsIdentities) {
  TestClient ann = Player();
  // The new backend has served no request when its database is overwritten, so Refresh is the
  // first to meet the damage.
  Restart();
  const std::string rubbish(5000, 'x');
  folder.Write(std::filesystem::path("data") / services::Backend::DatabaseName, rubbish);
  LogCapture log;
  EXPECT_EQ(ann.Refresh(), "ResourceNotFoundException");
  EXPECT_EQ(log.Take().size(), 1u);
  // The damaged content must still be found under some name, since it is set aside and not
  // deleted.
  EXPECT_TRUE(std::ranges::any_of(engine::ListFiles(folder / "data"), [&](const std::string& name) {
    return engine::ReadFile(folder / "data" / name) == rubbish;
  }));
}

TEST_F(BackendTest, ServesFilesEvenWithoutItsDatabase) {
  // A plain file stands where the data folder should be, so the database cannot be opened, while
  // the content folder remains readable.
  folder.Write("data", "not a folder");
  folder.Write("content/Remote/empty.json", "{}");
  LogCapture log;
  const std::string origin = TestClient::Origin;
  const auto failed = backend->Handle(
      {"POST", origin + "/", {{"x-amz-target", "AWSCognitoIdentityService.GetId"}}, "{}"});
  EXPECT_EQ(failed.status, 500);
  EXPECT_EQ(log.Take().size(), 1u);
  EXPECT_EQ(backend->Handle({.url = origin + "/stallory/empty.json?v=1"}).body, "{}");
  // The file exists, but beside the Remote folder that is served, so a path must not climb out to
  // it.
  EXPECT_EQ(backend->Handle({.url = origin + "/stallory/../backend.json"}).status, 404);
}

TEST_F(BackendTest, ATestOfferPaysEachPlayerOnce) {
  const TestClient ann = Player();
  const TestClient bob = Player();
  const auto complete = [](const TestClient& player, const char* offer = "BuyCash") {
    // The amount asked for is ignored: the reward below is the 500 that the backend's own settings
    // give for this offer.
    return player.Call("tapjoy", "postreward", {{"offerId", offer}, {"amount", 9999}})["recorded"];
  };
  EXPECT_THROW(complete(ann, "Invented"), std::runtime_error);
  EXPECT_EQ(complete(ann), true);
  EXPECT_EQ(complete(ann), false);
  EXPECT_EQ(bob.Rewards(), Json::array());
  const Json id = ann.Rewards().at(0).at("id");
  const Json claim = {{"rewardIds", Json::array({id})}};

  // Bob names Ann's reward, which must leave hers unclaimed.
  bob.Call("tapjoy", "markrewardsclaimed", claim);
  EXPECT_EQ(ann.Rewards(), Json::array({{{"id", id}, {"currency", "bucks"}, {"amount", 500}}}));
  EXPECT_EQ(ann.Call("tapjoy", "markrewardsclaimed", claim), Json::object());
  // Claiming the reward does not open the offer again, so it stays used up for Ann.
  EXPECT_EQ(complete(ann), false);
  EXPECT_EQ(ann.Rewards(), Json::array());
  EXPECT_EQ(complete(bob), true);
}
