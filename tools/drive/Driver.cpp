/*
 * Carries out text commands on a game that runs in the same process, and answers each with one
 * line. The constructor fills a table of commands, whose entries take their words from the line's
 * Arguments and either return text for the answer or throw. Run reads the lines and passes them to
 * Execute, which looks up the name and puts "ok" before the result; exceptions become "fail"
 * lines. At the end CheckFaults adds what LogWatch heard, so a run can fail although every command
 * was answered with "ok".
 */
#include "drive/Driver.h"

#include <charconv>
#include <iostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/Rivals.h"
#include "drive/ShownPixels.h"
#include "drive/Sight.h"
#include "drive/StoredSave.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UiRoot.h"

namespace drive {
namespace {

using namespace engine;

constexpr double PatienceSeconds = 300;
constexpr double LongestWait = 24 * 3600;
constexpr double LongestSkip = 100 * 365 * LongestWait;
// Stays below the largest int, since the step count is cast to one.
constexpr double MostMonkeySteps = 1e9;
// The smallest letters that a label may shrink to, in UI units, and how long `fit` waits for the
// labels to come to rest; one that is still moving then, such as a pulsing button's, is measured
// where it stands.
constexpr float SmallestFontSize = 14;
constexpr double RestPatience = 5;

// JSON escapes line breaks within texts, so the answer stays one line. Bytes that are not UTF-8
// are replaced, where dump would otherwise throw.
std::string OneLine(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Turns a Failure into "not yet", so that `until button` goes on trying instead of ending at the
// first look.
bool CanTap(const std::string& what) {
  try {
    return Sight::IsButtonAtRest(what);
  } catch (const Failure&) {
    return false;
  }
}

void StoreSetting(Arguments& arguments) {
  const std::string key = arguments.Word();
  const std::string text = arguments.Rest();
  const char* end = text.data() + text.size();
  int number = 0;
  const auto parsed = std::from_chars(text.data(), end, number);
  // Only text that is an int from end to end is stored as one: "12" is, while "12a", an empty text
  // and "3000000000", which overflows, are stored as strings.
  if (parsed.ec == std::errc() && parsed.ptr == end) {
    platform::Current().Settings().SetInt(key, number);
  } else {
    platform::Current().Settings().SetString(key, text);
  }
}

}  // namespace

// The members are built in the order of their declaration: the log watch before the application,
// so that it can hear the start, and the player before the monkey and the ride, which are given
// it.
Driver::Driver(const app::Application::Options& options, Int2 screenSize)
    : _application(options, screenSize),
      _monkey(_player, options.seed),
      _ride(_player, options.seed) {
  AddTimeCommands();
  AddInputCommands();
  AddDeviceCommands();
  AddLookingCommands();
}

void Driver::DrawEveryFrame(std::function<void(const Player::FrameCost&)> watch) {
  _player.DrawEveryFrame([this] { _painter.PaintOffscreen(); }, std::move(watch));
}

void Driver::Add(const std::string& name, std::function<void(Arguments&)> action) {
  // The empty string makes Execute answer a bare "ok".
  _commands[name] = [action = std::move(action)](Arguments& arguments) {
    action(arguments);
    return std::string();
  };
}

void Driver::AddTimeCommands() {
  Add("wait", [this](Arguments& arguments) { _player.Wait(arguments.Amount(LongestWait)); });
  Add("skip", [this](Arguments& arguments) { _player.Skip(arguments.Amount(LongestSkip)); });
  Add("until", [this](Arguments& arguments) { Until(arguments); });
}

void Driver::AddInputCommands() {
  Add("tap", [this](Arguments& arguments) { _player.Tap(Sight::ButtonPoint(arguments.Rest())); });
  Add("tap-at",
      [this](Arguments& arguments) { _player.Tap(UiRoot::ToPixels(arguments.LastPair())); });
  Add("drag", [this](Arguments& arguments) {
    // The numbers come off the end first, since Rest would take them along with the name. They are
    // a distance in UI units, not a target.
    const Vec2 way = arguments.LastPair() * UiRoot::PixelsPerUnit();
    const Vec2 from = Sight::DragPoint(arguments.Rest());
    _player.Drag(from, from + way);
  });
  Add("type", [this](Arguments& arguments) { _player.Type(arguments.Rest()); });
  Add("back", [this](Arguments&) { _player.Press(Key::Back); });
  Add("ride", [this](Arguments& arguments) {
    static const std::map<std::string, Ride::Skill> skills{{"perfect", Ride::Skill::Perfect},
                                                           {"average", Ride::Skill::Average},
                                                           {"idle", Ride::Skill::Idle}};
    const auto skill = skills.find(arguments.Word());
    if (skill == skills.end()) throw Failure("expected perfect, average or idle");
    const std::string lastScreen = arguments.Rest();
    _ride.Run(skill->second, lastScreen.empty() ? "RaceFinishFull" : lastScreen);
  });
  Add("monkey", [this](Arguments& arguments) {
    for (auto left = static_cast<int>(arguments.Amount(MostMonkeySteps)); left > 0; --left)
      _monkey.Step();
  });
}

void Driver::AddDeviceCommands() {
  Add("background", [](Arguments&) { World::Current().SetPaused(true); });
  Add("foreground", [](Arguments&) { World::Current().SetPaused(false); });
  // The commands keep this reference. It holds as long as they do, since _commands is declared
  // after _application and so is destroyed first.
  platform::DesktopPlatform& platform = _application.Platform();
  Add("online", [&platform](Arguments& arguments) {
    const bool isOn = arguments.Either("on", "off");
    if (!isOn && !arguments.IsEmpty()) {
      // "online off after N": the network is lost just before the request after the next N.
      if (arguments.Word() != "after") throw Failure("expected on, off or off after N");
      platform.Device().CutNetworkAfter(static_cast<int>(arguments.Amount(1e9)));
      return;
    }
    platform.Device().SwitchNetwork(isOn);
  });
  _commands["requests"] = [&platform](Arguments&) {
    const auto& device = platform.Device();
    return OneLine(Json{{"sent", device.RequestsSent()}, {"cut", device.CutRequest()}});
  };
  Add("disk", [&platform](Arguments& arguments) {
    platform.Files().SimulateFullDisk(arguments.Either("full", "free"));
  });
  Add("setting", StoreSetting);
  // Shared, because std::function copies its callable, and the copies should post to the same
  // Rivals.
  const auto rivals =
      std::make_shared<Rivals>(platform.Files().Path(), platform::ShippedContentFolder());
  Add("rival", [rivals](Arguments& arguments) {
    const auto score = static_cast<int64_t>(arguments.Amount(1e12));
    const std::string country = arguments.Word();
    const auto tier = static_cast<int>(arguments.Amount(10));
    const std::string name = arguments.Rest();
    if (name.empty()) throw Failure("expected a score, a country, a tier and a name");
    rivals->Post(name, score, country, tier);
  });
  _commands["opened"] = [&platform](Arguments&) { return OneLine(platform.Device().Opened()); };
}

void Driver::AddLookingCommands() {
  _commands["ui"] = [](Arguments&) { return OneLine(Sight::Describe()); };
  _commands["log"] = [this](Arguments&) { return OneLine(_log.TakeEntries()); };
  _commands["save"] = [](Arguments&) { return OneLine(StoredSave::Read()); };
  Add("expect", [](Arguments& arguments) {
    const std::string pointer = arguments.Word();
    // Keeps the quotation marks, so that a 5 in quotes and a bare 5 reach Expect as different
    // texts.
    StoredSave::Expect(pointer, arguments.RawRest());
  });
  Add("fit", [this](Arguments&) {
    _player.WaitUntil(Sight::IsAtRest, RestPatience);
    const auto misfits = Sight::Misfits(SmallestFontSize);
    if (!misfits.empty()) {
      throw Failure(fmt::format("on {}: {}", Sight::Whereabouts(), fmt::join(misfits, "; ")));
    }
  });
  Add("shot", [this](Arguments& arguments) { Shoot(arguments.Rest()); });
  // Digests live in the data folder, so that they outlast a restart.
  const std::filesystem::path digests = _application.Platform().Files().PathOf("digests.json");
  _commands["digest"] = [digests](Arguments& arguments) {
    const std::string name = arguments.Word();
    const Json digest = ShownPixels::Digest(arguments.Rest());
    ShownPixels::Keep(digests, name, digest);
    return OneLine(digest);
  };
  Add("expect-digest", [digests](Arguments& arguments) {
    const std::string name = arguments.Word();
    ShownPixels::Expect(digests, name, ShownPixels::Digest(arguments.Rest()));
  });
  Add("allow", [this](Arguments& arguments) {
    // A missing text would be empty, and an empty text is found in every entry, which would allow
    // every fault.
    if (arguments.IsEmpty()) throw Failure("an argument is missing");
    _log.Allow(arguments.Rest());
  });
}

void Driver::Until(Arguments& arguments) {
  static const std::map<std::string, bool (*)(const std::string&)> conditions{
      {"screen", Sight::HasArrived}, {"button", CanTap}, {"text", Sight::ShowsText}};
  const auto condition = conditions.find(arguments.Word());
  const std::string what = arguments.Rest();
  if (condition == conditions.end() || what.empty())
    throw Failure("expected screen, button or text, and a name");
  if (!_player.WaitUntil([&] { return condition->second(what); }, PatienceSeconds)) {
    throw Failure(fmt::format("no {} \"{}\" after {} s on \"{}\"", condition->first, what,
                              PatienceSeconds, Sight::ScreenName()));
  }
}

void Driver::Shoot(const std::filesystem::path& file) {
  WriteFile(file, _painter.Capture().EncodePng());
}

std::string Driver::Execute(const std::string& line) {
  Arguments arguments(line);
  const std::string name = arguments.Word();
  const auto command = _commands.find(name);
  if (command == _commands.end()) throw Failure(fmt::format("unknown command \"{}\"", name));
  const std::string result = command->second(arguments);
  // The action alone knows how many words it takes, so leftovers are found only after it has run:
  // a line with a word too many fails, but its effect stays.
  arguments.ExpectEnd();
  return result.empty() ? "ok" : "ok " + result;
}

bool Driver::Run(std::istream& commands, std::ostream& answers, bool isScript) {
  bool hasFailed = false;
  for (std::string line; !(hasFailed && isScript) && std::getline(commands, line);) {
    if (Trim(line).empty() || Trim(line).starts_with('#')) continue;
    if (Trim(line) == "restart") {
      const bool isWell = CheckFaults(false);
      answers << (isWell ? "ok" : "fail the game went wrong before the restart") << std::endl;
      World::Current().NotifyQuit();
      // Reads on to the end of the input, so piped commands are all gathered before the new start.
      if (isWell) commandsAfterRestart = std::string(std::istreambuf_iterator<char>(commands), {});
      return isWell;
    }
    try {
      // endl flushes, so that a program at the other end of a pipe sees the answer before it sends
      // the next command.
      answers << Execute(line) << std::endl;
    } catch (const std::exception& failure) {
      answers << "fail " << ReplaceAll(failure.what(), "\n", " ") << std::endl;
      // Logged as Info, which LogWatch passes over, so that a failed command does not count as the
      // game's fault too.
      Log::Info(fmt::format("failed: {}", line));
      hasFailed = true;
    }
  }
  // Checked before the game is told to quit, so that a picture shows it as it stood.
  const bool isWell = CheckFaults(hasFailed);
  World::Current().NotifyQuit();
  return isWell;
}

bool Driver::CheckFaults(bool hasFailed) {
  // Read before the picture is taken, so that nothing logged on the way can change the verdict.
  const auto fault = _log.FirstFault();
  if (fault) Log::Info("the game logged what was not allowed: " + *fault);
  if (hasFailed || fault) {
    const std::filesystem::path picture = _application.Platform().Files().PathOf("failure.png");
    if (Log::Guard("leaving a picture", [&] { Shoot(picture); }))
      Log::Info("see " + picture.string());
  }
  return !hasFailed && !fault;
}

}  // namespace drive
