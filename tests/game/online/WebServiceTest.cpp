/*
 * Drives calls to web services from end to end against canned HTTP replies, and checks what the
 * caller is told, what goes out and what is logged. A test puts its replies into canned, starts a
 * call, runs frames so that the callbacks can come, and then reads sent and log. Most calls go
 * through the typed WebService::Call; one test takes the Tapjoy service built for two of its
 * actions. The signing helpers are checked by themselves at the end, with no call at all.
 */
#include <nlohmann/json.hpp>

#include "game/online/webservices/SigningUtils.h"
#include "game/online/webservices/TapjoyService.h"
#include "game/online/webservices/WebService.h"
#include "platform/wire/Digest.h"
#include "tests/game/online/CannedServicesTest.h"

using namespace testing;

namespace {

namespace WebServices = Wendrel::WebServices;
namespace Tapjoy = WebServices::Tapjoy;
namespace SigningUtils = Wendrel::AWS::SigningUtils;

class WebServiceTest : public CannedServicesTest {
 protected:
  // "ok" and the rewards, or "failed" with the error type and message.
  std::string Fetch(std::string_view service = "canned") {
    // Both callbacks append here instead of assigning, so a call that fired both, or one of them
    // twice, would show up as extra text.
    std::string outcome;
    WebServices::WebService::Call<Tapjoy::GetPendingRewardsRequest,
                                  Tapjoy::GetPendingRewardsResponse>(
        world.Root(), service, Tapjoy::Service::Actions::GetPendingRewards, {},
        [&](const Tapjoy::GetPendingRewardsResponse& response) {
          outcome += "ok";
          // A missing list is still a success. It reads "ok absent", while a list that is there
          // but empty reads plain "ok".
          if (!response.pendingRewards) return void(outcome += " absent");
          for (const auto& reward : *response.pendingRewards) {
            outcome += fmt::format(" {} {} {}", reward.id, reward.currency, reward.amount);
          }
        },
        [&](const std::string& errorType, const std::string& message) {
          outcome += "failed " + errorType + "/" + message;
        },
        0);
    // The callbacks hold a reference to outcome, which dies on return, so the call has to finish
    // within these frames. If neither callback came, the result would be empty, which no test here
    // expects.
    RunFrames(10);
    return outcome;
  }
};

// The errorType is compared with its case, so "success" is handed on as a failure of that very
// type. A payload of the wrong shape becomes SYSTEM and is logged, whereas an error named by the
// service keeps its type and message and logs nothing. JSON without an errorType, as in the 403
// reply, gives two empty strings.
TEST_F(WebServiceTest, OnlyAnExactSuccessWithAFittingPayloadReachesTheCaller) {
  const struct {
    platform::HttpResponse reply;
    std::string outcome;
    // Part of one expected log line. Left empty, it means that the call must log nothing.
    std::string logged;
  } cases[] = {
      {{200, {}, R"({"errorType":"success","payload":{}})"}, "failed success/", ""},
      {{200, {}, R"({"errorType":"SUCCESS","payload":{}})"}, "ok absent", ""},
      {{200,
        {},
        R"({"errorType":"SUCCESS","payload":{"pendingRewards":[{"id":"r1","currency":"bucks","amount":500}]}})"},
       "ok r1 bucks 500",
       ""},
      {{200, {}, R"({"errorType":"SUCCESS","payload":null})"},
       "failed SYSTEM/",
       "Could not parse response to service: /dev/stallory/canned"},
      {{200, {}, R"({"errorType":"SUCCESS","payload":{"pendingRewards":"r1"}})"},
       "failed SYSTEM/",
       "Could not parse response to service: /dev/stallory/canned"},
      {{200, {}, R"({"errorType":"AUTHORIZATION","errorMessage":"not yours"})"},
       "failed AUTHORIZATION/not yours",
       ""},
      {{403, {}, R"({"message":"Forbidden"})"}, "failed /", ""},
      {{500, {}, ""}, "failed SYSTEM/", ""},
      {{200, {}, "<html>"}, "failed SYSTEM/", "Failed to parse JSON response from"},
  };
  for (const auto& [reply, outcome, logged] : cases) {
    SCOPED_TRACE(reply.body);
    canned = {reply};
    EXPECT_EQ(Fetch(), outcome);
    // Taking the lines must also empty the log, since cases that expect silence follow cases that
    // logged.
    const auto lines = log.Take();
    if (logged.empty()) {
      EXPECT_THAT(lines, IsEmpty());
    } else {
      EXPECT_THAT(lines, Contains(HasSubstr(logged)));
    }
  }
}

TEST_F(WebServiceTest, TheEnvelopeIsSignedAndPostedToTheService) {
  // This test sets no reply of its own. Plain "ok" means that the answer carried a list with no
  // rewards in it.
  EXPECT_EQ(Fetch("tapjoy"), "ok");
  ASSERT_THAT(sent, SizeIs(1));
  const platform::HttpRequest& request = sent[0];
  EXPECT_EQ(request.method, "POST");
  // The question mark stays although the call has no query.
  EXPECT_EQ(request.url, "https://api.stallory.invalid/dev/stallory/tapjoy?");
  EXPECT_EQ(request.body, R"({"action":"getpendingrewards","payload":{}})");
  // The hash must cover the body exactly as sent; a body serialised again after signing could
  // differ from it.
  EXPECT_EQ(platform::HeaderValue(request.headers, "x-amz-content-sha256"),
            platform::ToHex(platform::Sha256(request.body)));
  // The signed headers stand in lower case and sorted, as the signing standard wants them. The
  // signature depends on the date and the credentials, so the comparison stops just before it.
  EXPECT_THAT(platform::HeaderValue(request.headers, "Authorization"),
              HasSubstr("SignedHeaders=content-type;host;x-amz-content-sha256;x-amz-date;"
                        "x-amz-security-token, Signature="));
}

// The reply itself was good, so an exception from the caller's own code is caught and logged;
// reporting it as a failure would have the caller handle one reply twice.
TEST_F(WebServiceTest, ASuccessCallbackThatThrowsIsNotAFailure) {
  canned = {{200, {}, R"({"errorType":"SUCCESS","payload":{}})"}};
  int failures = 0;
  WebServices::WebService::Call<Tapjoy::GetPendingRewardsRequest,
                                Tapjoy::GetPendingRewardsResponse>(
      world.Root(), "canned", "getpendingrewards", {},
      [](const Tapjoy::GetPendingRewardsResponse&) { throw std::runtime_error("oops"); },
      [&](const std::string&, const std::string&) { ++failures; }, 0);
  RunFrames(10);
  EXPECT_EQ(failures, 0);
  EXPECT_THAT(log.Take(),
              Contains("[WebService] Success callback for /dev/stallory/canned threw exception"));
}

TEST_F(WebServiceTest, WithoutCredentialsNothingIsSent) {
  // Dropping the credentials makes the call refresh them first, and with the network off that
  // refresh fails, so the call ends before any request is made.
  device->Device().SwitchNetwork(false);
  AWSManager::Instance->Credentials().DropCredentials();
  EXPECT_EQ(Fetch(), "failed SYSTEM/");
  EXPECT_THAT(sent, IsEmpty());
  EXPECT_THAT(log.Take(), Contains("[ApiGateway] Failed to refresh AWS credentials before web "
                                   "call to /dev/stallory/canned"));
}

TEST_F(WebServiceTest, TheTapjoyServiceLogsItsFailuresAndCallsBackWithoutThem) {
  // The replies are used in order, one for each call. The second has no errorType, which is why
  // its log line ends right after the colon.
  canned = {{200, {}, R"({"errorType":"AUTHORIZATION"})"}, {200, {}, "{}"}};
  int errors = 0;
  Tapjoy::Service::GetPendingRewards(world.Root(), {}, [&] { ++errors; });
  Tapjoy::Service::MarkRewardsClaimed(world.Root(), {"r1", "r2"}, {}, [&] { ++errors; });
  RunFrames(10);
  // These error callbacks take no arguments, so the type of the error is found only in the log.
  EXPECT_EQ(errors, 2);
  EXPECT_THAT(
      log.Take(),
      ElementsAre("[Service.Tapjoy] Could not retrieve pending tapjoy rewards: AUTHORIZATION",
                  "[Service.Tapjoy] Could not mark pending tapjoy rewards claimed: "));
  ASSERT_THAT(sent, SizeIs(2));
  EXPECT_EQ(sent[1].body, R"({"action":"markrewardsclaimed","payload":{"rewardIds":["r1","r2"]}})");
}

// The standard's own example of a signing key, and its encoding of paths.
TEST(SigningUtilsTest, FollowsTheStandardsExamples) {
  // The arguments are the secret, the date, the region and the service, in that order. The key
  // comes back as raw bytes, hence the hex encoding before the comparison.
  EXPECT_EQ(SigningUtils::HexEncode(SigningUtils::getSignatureKey(
                "wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY", "20120215", "us-east-1", "iam")),
            "f4780e2d9f65fa895f9c67b32ce1baf0b0d8a43505a000a1a9e090d414db404d");
  // The flag decides whether a slash is encoded too. A space becomes %20, not a plus sign, and the
  // tilde stays as it is.
  EXPECT_EQ(SigningUtils::UriEncode("a b/c~", true), "a%20b%2Fc~");
  EXPECT_EQ(SigningUtils::UriEncode("a b/c~", false), "a%20b/c~");
}

}  // namespace
