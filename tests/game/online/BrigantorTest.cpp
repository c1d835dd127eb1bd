/*
 * Checks how event reports become GET addresses, first through BuildUrl alone and then as whole
 * reports answered by a backend handler. The handler notes method and address in `sent` and gives
 * one fixed answer. Deploy has to come first, as it stores the host, restarts the device and
 * initializes the reporter; frames must then run before `sent` is read.
 */
#include "game/online/crosspromo/Brigantor.h"
#include "tests/support/PlatformTest.h"

using namespace testing;

namespace {

using Wendrel::Brigantor;

TEST(BrigantorUrlTest, AppendsTheQueryOnce) {
  const Brigantor::Parameters two{{"type", "launch"}, {"client_app", "stallory"}};
  EXPECT_EQ(Brigantor::BuildUrl("https://h/api/event", two, true),
            "https://h/api/event?type=launch&client_app=stallory");
  EXPECT_EQ(Brigantor::BuildUrl("https://h/api/event?", two, true),
            "https://h/api/event?type=launch&client_app=stallory");
  EXPECT_EQ(Brigantor::BuildUrl("https://h/api/event", {}, true), "https://h/api/event");
  // Both key and value are escaped: the space becomes %20, "&" becomes %26 and "=" becomes %3D.
  // With the last argument false they go in as they are.
  const Brigantor::Parameters odd{{"a b", "c&d=e"}};
  EXPECT_EQ(Brigantor::BuildUrl("https://h/", odd, true), "https://h/?a%20b=c%26d%3De");
  EXPECT_EQ(Brigantor::BuildUrl("https://h/", odd, false), "https://h/?a b=c&d=e");
}

class BrigantorTest : public PlatformTest {
 protected:
  void Deploy(std::string_view host, platform::HttpResponse answer) {
    device.folder.Write("deployment.json", fmt::format(R"({{"crossPromotionHost": "{}"}})", host));
    // `answer` is captured by value because the handler is called long after Deploy has returned.
    device.options.makeBackend = [this, answer](auto&, auto&) {
      return [this, answer](const platform::HttpRequest& request) {
        sent.push_back(request.method + " " + request.url);
        return answer;
      };
    };
    device.Restart();
    Brigantor::Initialize("stallory");
  }

  std::vector<std::string> sent;
};

TEST_F(BrigantorTest, ReportsGoOutAsPlainGetsWithTheirParametersInOrder) {
  Deploy("events.stallory.invalid", {200, {}, "{}"});
  Brigantor::ReportLaunch();
  Brigantor::ReportEngagement(12500);
  RunFrames(5);
  EXPECT_THAT(sent, ElementsAre("GET https://events.stallory.invalid/api/event?type=launch&"
                                "client_app=stallory&ip_address=0.0.0.0",
                                "GET https://events.stallory.invalid/api/event?type=engagement&"
                                "client_app=stallory&ip_address=0.0.0.0&name=leaderboard_earnings&"
                                "value01=12500"));
}

TEST_F(BrigantorTest, AFailedReportIsOnlyLoggedAndWithoutAHostNothingIsSent) {
  Deploy("events.stallory.invalid", {404, {}, "not here"});
  // The caller's "type" replaces the event's name but keeps its place at the front, while the log
  // still names the event "launch".
  Brigantor::ReportEvent("launch", {{"type", "other"}, {"extra", "1"}});
  RunFrames(5);
  EXPECT_THAT(sent, ElementsAre(HasSubstr("?type=other&client_app=stallory&ip_address=0.0.0.0&"
                                          "extra=1")));
  EXPECT_THAT(log.Take(), Contains("[Brigantor] Failed to report launch to Brigantor"));

  Deploy("", {200, {}, "{}"});
  sent.clear();
  Brigantor::ReportLaunch();
  RunFrames(5);
  EXPECT_THAT(sent, IsEmpty());
}

}  // namespace
