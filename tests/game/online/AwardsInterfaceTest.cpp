/*
 * Tests fetching, keeping and claiming pending awards, with canned replies in place of the
 * service. CheckForAwards stores one answer for all types and filters it for each caller, so the
 * number of requests in `sent` shows whether the kept answer was used. Claiming successfully drops
 * that answer, while a failure leaves it. Canned replies are used up in order, and once they run
 * out, requests reach the fixture's real backend.
 */
#include <nlohmann/json.hpp>

#include "game/online/awards/AwardsInterface.h"
#include "tests/game/online/CannedServicesTest.h"

using namespace testing;

namespace {

using Wendrel::WebServices::AwardsInterface;
using Json = engine::Json;

// Wraps the awards in the service's envelope, where errorType tells success from failure even
// though the HTTP status is 200 in both cases.
platform::HttpResponse PendingReply(const Json& awards) {
  return {200, {}, Json{{"errorType", "SUCCESS"}, {"payload", {{"awards", awards}}}}.dump()};
}

Json Award(const std::string& id, const std::string& type = "leaderboard") {
  return {{"type", type},
          {"id", id},
          {"awards", {{"cash", 700}, {"premium", 0}}},
          {"metadata", R"({"periodId":53,"type":"cohort","place":1})"}};
}

class AwardsInterfaceTest : public CannedServicesTest {
 protected:
  // The ids answered, or "none" when the check failed.
  std::string Check(std::string_view type = "leaderboard", bool force = false) {
    // Stays in place if the callback never runs, which keeps that case apart from an empty list
    // ("") and a failed check ("none").
    std::string answer = "no answer";
    AwardsInterface::CheckForAwards(
        world.Root(), type,
        [&](const std::optional<AwardsInterface::AwardList>& awards) {
          // No value means that the check failed; an empty list is a valid answer. The cast to
          // void lets the assignment share a line with the return.
          if (!awards) return void(answer = "none");
          answer.clear();
          for (const auto& award : *awards) answer += award.id + " ";
        },
        force);
    RunFrames(10);
    return answer;
  }
};

TEST_F(AwardsInterfaceTest, AnAnswerOfEveryTypeIsKeptAndEachTypeIsAnsweredFromIt) {
  // The award of another type sits between the two wanted ones, so both the filter and the order
  // are tested. The second check sends nothing, as the one request already brought "o1".
  canned = {PendingReply(Json::array({Award("a1"), Award("o1", "other"), Award("a2")}))};
  EXPECT_EQ(Check(), "a1 a2 ");
  EXPECT_EQ(Check("other"), "o1 ");
  ASSERT_THAT(sent, SizeIs(1));
  EXPECT_EQ(sent[0].body,
            fmt::format(R"({{"action":"getpendingawards","payload":{{"userId":"{}"}}}})",
                        AWSManager::Instance->GetCognitoId()));
}

TEST_F(AwardsInterfaceTest, KeptAwardsAnswerUntilTenMinutesHavePassed) {
  using namespace std::chrono_literals;
  canned = {PendingReply(Json::array({Award("a1")}))};
  EXPECT_EQ(Check(), "a1 ");
  Clock::Advance(10min);
  EXPECT_EQ(Check(), "a1 ") << "still kept at ten minutes exactly";
  EXPECT_THAT(sent, SizeIs(1));
  // The limit is inclusive: ten minutes exactly still uses the kept answer, and one millisecond
  // more asks again.
  Clock::Advance(1ms);
  canned = {PendingReply(Json::array({Award("a2")}))};
  EXPECT_EQ(Check(), "a2 ");
  EXPECT_THAT(sent, SizeIs(2));
  canned = {PendingReply(Json::array({Award("a3")}))};
  // The answer "a2" is brand new, so it is the force flag alone that causes this request.
  EXPECT_EQ(Check("leaderboard", /*force=*/true), "a3 ");
  EXPECT_THAT(sent, SizeIs(3));
}

TEST_F(AwardsInterfaceTest, AnEmptyAnswerLeavesTheKeptOneAndAFailureAnswersNoList) {
  // In order: one award, an empty list, a payload without a list, and an error. The middle two
  // both count as success with no awards.
  canned = {PendingReply(Json::array({Award("a1")})),
            PendingReply(Json::array()),
            {200, {}, R"({"errorType":"SUCCESS","payload":{}})"},
            {200, {}, R"({"errorType":"SYSTEM"})"}};
  EXPECT_EQ(Check(), "a1 ");
  EXPECT_EQ(Check("leaderboard", true), "");
  EXPECT_EQ(Check("leaderboard", true), "");
  EXPECT_EQ(Check("leaderboard", true), "none");
  EXPECT_THAT(log.Take(), ElementsAre("[Service.Awards] Could not getpendingawards: SYSTEM"));
  // No time has passed, so "a1" is still fresh. Neither the empty answers nor the error replaced
  // it, and this check sends no fifth request.
  EXPECT_EQ(Check(), "a1 ") << "the earlier answer";
  EXPECT_THAT(sent, SizeIs(4));
}

TEST_F(AwardsInterfaceTest, AClaimSendsTheIdsAndDropsTheKeptAwards) {
  // The second reply makes the first claim fail; later requests have no canned reply left.
  canned = {PendingReply(Json::array({Award("a1"), Award("a2")})),
            {200, {}, R"({"errorType":"SYSTEM"})"}};
  EXPECT_EQ(Check(), "a1 a2 ");
  std::vector<std::string> outcomes;
  const auto claim = [&](const AwardsInterface::AwardList& list) {
    AwardsInterface::MarkAwardsClaimed(
        world.Root(), list,
        [&](const AwardsInterface::AwardList& claimed) {
          outcomes.push_back(fmt::format("claimed {}", claimed.size()));
        },
        [&](const std::string& reason) { outcomes.push_back(reason); });
    RunFrames(10);
  };
  // The ids are all that a claim sends, so the other fields can stay at their defaults.
  AwardsInterface::AwardList list(2);
  list[0].id = "a1";
  list[1].id = "a2";
  claim(list);
  EXPECT_THAT(log.Take(), ElementsAre("[Service.Awards] Could not claimawards: SYSTEM"));
  EXPECT_EQ(Check(), "a1 a2 ") << "a failed claim keeps them";
  EXPECT_THAT(sent, SizeIs(2));

  // The same list now succeeds. An empty list is not skipped: it too sends a request and reports 0
  // claimed.
  claim(list);
  claim({});
  EXPECT_THAT(outcomes, ElementsAre("failed to claim", "claimed 2", "claimed 0"));
  const auto id = AWSManager::Instance->GetCognitoId();
  // Requests 0 and 1 were the first check and the failed claim, so 2 is the repeated claim and 3
  // the empty one.
  EXPECT_EQ(sent[2].body, fmt::format(R"({{"action":"claimawards","payload":{{"userId":"{}",)"
                                      R"("awardIds":["a1","a2"]}}}})",
                                      id));
  EXPECT_EQ(sent[3].body, fmt::format(R"({{"action":"claimawards","payload":{{"userId":"{}",)"
                                      R"("awardIds":[]}}}})",
                                      id));
  EXPECT_EQ(Check(), "") << "asked again, of the real backend";
  // The fifth request shows that the successful claim dropped the kept awards; otherwise the check
  // would have answered from them.
  EXPECT_THAT(sent, SizeIs(5));
}

}  // namespace
