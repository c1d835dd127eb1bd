/*
 * Checks the small building blocks that the rest of the game leans on: events, switches,
 * singletons, readiness, the state machine, dates, number and time texts, and colours. Most tests
 * use the platform fixture, whose log.Take() hands over the logged messages and empties the log;
 * the state machine and the number formats need no platform and are plain tests. Conversions are
 * checked as tables of input and expected text, with the input or format printed when a date or
 * number case fails.
 */
#include <cstdlib>

#include "engine/base/ContentError.h"
#include "game/foundation/core/DateTimeConverter.h"
#include "game/foundation/core/DeviceSettings.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/ReadinessChecker.h"
#include "game/foundation/core/StateMachine.h"
#include "game/foundation/core/UITimeFormatter.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/core/WDSingleton.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "tests/support/PlatformTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Wendrel::Utils::DateTime;

using CoreTest = PlatformTest;

// Records what it hears in order; Echo negates the value so that the two handlers can be told
// apart.
struct Hearer : Referable {
  void Hear(int value) { heard.push_back(value); }
  void Echo(int value) { heard.push_back(-value); }
  std::vector<int> heard;
};

// The first handler unsubscribes others and throws while the event is being raised. The handlers
// that were subscribed when the raise began still run, and the exception is logged instead of
// reaching the caller.
TEST_F(CoreTest, AnEventFinishesItsSnapshotAndDropsOneSubscriptionAtATime) {
  Wendrel::Utils::WDEvent<int> event;
  Hearer hearer;
  Referable meddler;
  event.Subscribe(meddler, [&](int) {
    event.Unsubscribe(hearer, &Hearer::Hear);
    event.Unsubscribe(meddler);
    throw std::runtime_error("thrown shoe");
  });
  event.Subscribe(&hearer, &Hearer::Hear);
  event.Subscribe(&hearer, &Hearer::Echo);
  event.Subscribe(&hearer, &Hearer::Hear);

  event.Raise(1);
  event.Raise(2);
  // The first raise gives 1, -1, 1 although one Hear was dropped during it. The second gives 2,
  // -2: the later Hear subscription is gone, the earlier one and Echo remain.
  EXPECT_THAT(hearer.heard, ElementsAre(1, -1, 1, 2, -2));
  EXPECT_THAT(log.Take(), ElementsAre("thrown shoe", "thrown shoe"));
  EXPECT_EQ(Logger::LastError(), "thrown shoe\nstd::runtime_error\n");
}

// Setting the same value twice announces it twice, and a stored value wins over the default passed
// to IsEnabled. The two false values are heard as 0.
TEST_F(CoreTest, ASwitchHasItsDefaultUntilSetAndAlwaysAnnouncesItself) {
  using Wendrel::Utils::DeviceSettings;
  Hearer hearer;
  DeviceSettings::OnSettingChanged.Subscribe(hearer, [&](auto&, bool isOn) { hearer.Hear(isOn); });
  EXPECT_TRUE(DeviceSettings::IsEnabled("setting.music", true));
  DeviceSettings::SetEnabled("setting.music", false);
  DeviceSettings::SetEnabled("setting.music", false);
  EXPECT_FALSE(DeviceSettings::IsEnabled("setting.music", true));
  EXPECT_THAT(hearer.heard, ElementsAre(0, 0));
}

struct Steward : WDSingleton<Steward> {};

TEST_F(CoreTest, ASingletonIsMadeOnceAndNeverAfterItsEnd) {
  const auto steward = Steward::Instance();
  EXPECT_EQ(Steward::Instance(), steward);
  steward->GetObject().Destroy();
  // The singleton is asked for again after a frame has passed since Destroy. It then answers null
  // and logs, rather than making a second one.
  RunFrames(1);
  EXPECT_FALSE(Steward::Instance());
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Steward' already destroyed")));
}

struct Groom : WDBehaviour {};
// Its start throws, so it never counts as started.
struct Lame : WDBehaviour {
  void WDStart() override { throw std::runtime_error("lame"); }
};

// Register looks below the root too: the child's Groom is enough, so none is added to the root.
// Lame is found nowhere and is added there, and its failed start keeps the checker from being
// ready.
TEST_F(CoreTest, TheCheckerAddsWhatIsMissingAndWaitsForEveryStart) {
  const auto root = Object::Create("Root");
  Object::Create("Child", root)->Add<Groom>();
  ReadinessChecker checker(root);
  checker.Register<Groom>();
  EXPECT_FALSE(root->Get<Groom>() || checker.IsReady());
  RunFrames(1);
  EXPECT_TRUE(checker.IsReady());

  checker.Register<Lame>();
  RunFrames(2);
  EXPECT_TRUE(root->Get<Lame>() && !checker.IsReady());
  log.Take();
}

// Writes its life into a shared story: a capital on Init, the small letter on Update, '<' on
// Reset. Update returns true, so a stage completes in its first step. The story is held by
// reference and must outlive the stage.
struct Stage : State {
  Stage(std::string& story, char name) : _story(story), _name(name) {}
  void Init() override { _story += static_cast<char>(std::toupper(_name)); }
  void Reset() override { _story += '<'; }
  bool Update() override { return _story += _name, true; }
  std::string& _story;
  char _name;
};

TEST(StateMachine, EntersTheNextStateInTheStepThatCompletesOne) {
  std::string story;
  StateMachine machine;
  for (const char name : {'a', 'b'})
    machine.AddState({name}, std::make_shared<Stage>(story, name), [&] { story += '!'; });
  machine.AddPath("a", "b");
  EXPECT_THAT([&] { machine.AddPath("b", "c"); }, testing::ThrowsMessage<std::invalid_argument>(
                                                      "Specified b destination state not found"));
  machine.Start("a");
  machine.Update();
  // A single Update finishes a, calls its completion callback ('!') and already initialises b.
  EXPECT_EQ(story, "Aa!B");
  EXPECT_FALSE(machine.IsComplete());
  machine.Update();
  machine.Update();
  EXPECT_TRUE(machine.IsComplete());
  machine.ResetCurrentState();
  machine.Update();
  // The second Update adds "b!" and the third nothing, since the machine is complete. Resetting
  // adds '<' without a new Init, and the state can then complete again.
  EXPECT_EQ(story, "Aa!Bb!<b!");
}

TEST_F(CoreTest, DatesKeepTheirInstantInAnyTimeZone) {
  // Five hours behind UTC without summer time, so a text without a zone is read as local: midnight
  // becomes 05:00Z. An explicit offset wins: 01:30:59.99+02:00 is 23:30:59Z the day before, its
  // fraction not shown.
  setenv("TZ", "EST5", 1);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"2016-05-01 00:00:00Z", "2016-05-01 00:00:00Z"},
      {"2016-05-01 00:00:00", "2016-05-01 05:00:00Z"},
      {" 2016-05-01T01:30:59.99+02:00", "2016-04-30 23:30:59Z"},
      {"0001-01-01 00:00:00Z", DateTime::MinValue().ToString()},
      {"9999-12-31 23:59:59Z", DateTime::MaxValue().ToString()},
      {"2015-02-29 00:00:00Z", ""},
      {"2016-05-01 24:00:00Z", ""},
      {"", ""}};
  for (const auto& [text, read] : cases) {
    const auto date = DateTime::TryParse(text);
    EXPECT_EQ(date ? date->ToString() : "", read) << text;
  }
  EXPECT_EQ(DateTime(2016, 12, 18).ToString(), "2016-12-18 05:00:00Z");
  // Locally this is still 20:00 on the 17th; the short date goes by UTC.
  EXPECT_EQ(DateTime::Parse("2016-12-18 01:00:00Z").ToShortDateString(), "12/18/2016");
  unsetenv("TZ");
}

TEST_F(CoreTest, DateArithmeticRoundsToMillisecondsAndStaysInRange) {
  const DateTime epoch = DateTime::FromUnixTime(0);
  // 0.4 ms rounds to nothing and 0.5 ms to 1 ms. UnixTime cuts towards zero, so half a second
  // before the epoch is still 0.
  EXPECT_EQ(epoch.AddSeconds(0.0004), epoch);
  EXPECT_EQ((epoch.AddSeconds(0.0005) - epoch).TotalMilliseconds(), 1);
  EXPECT_EQ(epoch.AddSeconds(-0.5).UnixTime(), 0);
  EXPECT_EQ(epoch.AddMinutes(1.5).UnixTime(), 90);
  EXPECT_THROW(DateTime::MaxValue().AddHours(1), std::out_of_range);
  EXPECT_THROW(epoch.AddSeconds(1e300), std::out_of_range);

  using Wendrel::Utils::DateTimeConverter::ReadJson;
  // Null and unreadable text give no date, while a value of the wrong type throws.
  const auto json = JsonView::Parse(R"([null, "soon", 5, "1970-01-01 00:00:00Z"])", "dates");
  EXPECT_FALSE(ReadJson(json.At(0)) || ReadJson(json.At(1)));
  EXPECT_THROW(ReadJson(json.At(2)), ContentError);
  EXPECT_EQ(ReadJson(json.At(3)), epoch);
}

// Halves round away from zero: 1234.5 becomes 1235 and 2500.5 becomes 2,501. '#' drops a zero
// where '0' keeps it, and a negative value that rounds to zero loses its sign.
TEST(NumberFormat, FollowsTheFormatAndTheLocale) {
  const std::vector<std::tuple<double, const char*, const char*, const char*>> cases = {
      {4294967295, "#,#", "en_US", "4,294,967,295"},
      {0.4, "#,#", "en_US", ""},
      {0, "#,0", "en_US", "0"},
      {1234.5, "#", "en_US", "1235"},
      {-0.2, "N0", "en_US", "0"},
      {1234.5, "N2", "de_DE", "1.234,50"},
      {1234, "#,##0", "es_ES", "1.234"},
      {1234.565, "F", "fr_FR", "1234,57"},
      {2500.5, "C0", "en_US", "$2,501"},
      // The price list's dollars, never as many of the locale's yen or euros.
      {2500, "C0", "de_DE", "2.500\u00A0$"},
      {4.99, "C", "ja_JP", "$4.99"},
      {2500, "C0", "en", "$2,500"},
      {1234, "N0", "ar_EG", "1,234"},
      // Arabic puts the sign after the amount, and writes it as the game's cash does.
      {4.99, "C", "ar_AE", "\u200F4.99\u00A0$"},
      {1234.5, "C0", "ar_MA", "\u200F1.235\u00A0$"}};
  for (const auto& [value, format, locale, text] : cases) {
    EXPECT_EQ(NumberFormat::Format(value, format, locale), text) << format << ' ' << locale;
  }
  // Dollars adds the dollar sign even to a plain number format. With "N0" it stands in front in
  // German, whereas Format's "C0" puts it behind.
  for (const auto& [value, format, locale, text] :
       std::vector<std::tuple<double, const char*, const char*, const char*>>{
           {12345, "#,0", "en_US", "$12,345"},
           {12345, "N0", "de_DE", "$12.345"},
           {12345, "#,0", "ar_AE", "\u200F12,345\u00A0$"},
           {4.99, "C", "ar_EG", "\u200F4.99\u00A0$"}}) {
    EXPECT_EQ(NumberFormat::Dollars(value, format, locale), text) << format << ' ' << locale;
  }
  EXPECT_THROW(NumberFormat::Format(1, "X2", "en_US"), std::invalid_argument);
}

// The brief text has at most two neighbouring units and leaves out a zero second one: 86459 s is a
// day and 59 s, and shows as "1d". Fractions of a second are cut off, and a negative time gives an
// empty text.
TEST_F(CoreTest, CountdownsShowTheirLargestUnits) {
  iLoc::Initialize(Assets::Get<LocalizationConfig>(LocalizationConfig::AssetPath));
  const std::vector<std::tuple<double, const char*, const char*>> cases = {
      {0, "0m 0s", "0m 0s"},
      {45.9, "0m 45s", "0m 45s"},
      {3600, "1h", "1h 0m 0s"},
      {3660, "1h 1m", "1h 1m 0s"},
      {86459, "1d", "1d 0h 0m 59s"},
      {90000, "1d 1h", "1d 1h 0m 0s"},
      {-5, "", ""}};
  for (const auto& [seconds, brief, longer] : cases) {
    EXPECT_EQ(UITimeFormatter::GetString(seconds), brief);
    EXPECT_EQ(UITimeFormatter::GetLongerString(seconds), longer);
  }
}

TEST_F(CoreTest, SmallHelpersMeetTheirEdges) {
  EXPECT_EQ(UIUtils::GetRaceTimeString(600.5f), "10:00:500");
  EXPECT_EQ(UIUtils::GetRaceTimeString(0), "00:00:000");
  EXPECT_FALSE(UIUtils::IsValidString(" \t\u3000"));
  // Unclamped this would be 100 - 200 = -100; clamping has to work for a target range that runs
  // downwards.
  EXPECT_EQ(WDUtils::MapRange(20, 0, 10, 100, 0, true), 0);
  EXPECT_EQ(WDUtils::MapRange(20, 0, 10, 0, 100, false), 200);
  // Unlike NumberFormat, halves go to the even neighbour: 2.5 to 2, 3.5 to 4.
  for (const auto& [value, digits, rounded] :
       {std::tuple{2.5f, 0, 2.f}, {3.5f, 0, 4.f}, {-2.5f, 0, -2.f}, {1.25f, 1, 1.2f}}) {
    EXPECT_EQ(WDUtils::Round(value, digits), rounded);
  }

  const Color tint{1, 0.1f, 0.25f, 1};
  EXPECT_EQ(WDUtils::StringToColor(WDUtils::ColorToRGBAString(tint)), tint);
  EXPECT_EQ(WDUtils::StringToColor("0,0"), Colors::White);
  // Reading stops at the first bad part: 0.2 is kept, and the rest stays at white's 1 although
  // zeros follow.
  EXPECT_EQ(WDUtils::StringToColor("0.2,nan,0,0"), (Color{0.2f, 1, 1, 1}));
  EXPECT_EQ(log.Take().size(), 1u);
}

}  // namespace
