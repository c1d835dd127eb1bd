// stallory-drive: plays the real game by a script, for tests and pictures.
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <unicode/locid.h>
#include <unistd.h>

#include "drive/Driver.h"
#include "drive/SprintBench.h"
#include "drive/SprintRace.h"
#include "drive/StoredSave.h"
#include "engine/base/Clock.h"

namespace {

// Reads UTC, hence timegm and not mktime, which would apply the machine's time zone.
engine::Clock::TimePoint ParseTime(const std::string& text) {
  std::tm parts{};
  const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M:%SZ", &parts);
  // strptime answers null on a mismatch, or else where it stopped, so text after the Z is refused
  // too.
  if (!end || *end) throw std::runtime_error("--now takes a time such as \"2027-01-04 09:00:00Z\"");
  return std::chrono::sys_seconds(std::chrono::seconds(timegm(&parts)));
}

// The locale of a device set to `language` ("de", or "zh_Hant"): in the region of `locale` when one
// is given, else in the language's own ("de_DE"), as a device that is set up in that language is.
std::string DeviceLocale(const std::string& language, const std::string& locale) {
  const icu::Locale chosen(language.c_str());
  // A region here is refused, because it would compete with the one from `locale`.
  if (chosen.isBogus() || !*chosen.getLanguage() || *chosen.getCountry()) {
    throw std::runtime_error("--device-language takes a language, as in de or zh_Hant");
  }
  // With the `locale` en_US, de becomes de_US. Without one, ICU completes de to de_Latn_DE, whose
  // region makes de_DE; zh_Hant becomes zh_Hant_TW.
  std::string region = icu::Locale(locale.c_str()).getCountry();
  if (region.empty()) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale likely = chosen;
    likely.addLikelySubtags(status);
    if (U_SUCCESS(status)) region = likely.getCountry();
  }
  // The script is that of `language` and not of the likely subtags, so de does not turn into
  // de_Latn_DE.
  std::string name = chosen.getLanguage();
  if (*chosen.getScript()) name += std::string("_") + chosen.getScript();
  return region.empty() ? name : name + "_" + region;
}

// Rides the benchmarks' sprint with every frame drawn, and prints what it cost as one line of JSON.
int BenchRace(const app::Application::Options& options, engine::Int2 size) {
  // The record must be in place before the driver starts the game on that folder.
  drive::StoredSave::InstallRecord(std::string(drive::SprintRace::SaveRecord),
                                   options.platform.dataFolder);
  drive::SprintBench bench;
  // Kept back from standard output, which is to hold nothing but the JSON; a failed run prints
  // them to standard error.
  std::ostringstream answers;
  bool isWell = false;
  {
    drive::Driver driver(options, size);
    driver.DrawEveryFrame([&](const drive::Player::FrameCost& cost) { bench.Hear(cost); });
    std::istringstream commands(drive::SprintRace::Commands("perfect"));
    isWell = driver.Run(commands, answers, /*isScript=*/true);
  }
  if (!isWell || !bench.HasSeenRace()) {
    std::cerr << answers.str();
    return 1;
  }
  std::cout << bench.Summary().dump() << std::endl;
  return 0;
}

}  // namespace

// The same program on the same data, with the clock where it stands and the commands that are left.
[[noreturn]] void StartAgain(char** argv, const std::filesystem::path& script,
                             const std::filesystem::path& dataFolder, const std::string& commands) {
  // Drops --save, which would put the old record over what the game has saved since, and also
  // --now and the script, which get new values below. `drive --data-dir d --save s a.drive` goes
  // on as `drive --data-dir d --now TIME d/restart.drive`.
  std::vector<std::string> arguments{argv[0]};
  for (char** each = argv + 1; *each; ++each) {
    const std::string_view argument = *each;
    if ((argument == "--save" || argument == "--now") && each[1]) {
      ++each;
    } else if (!argument.starts_with("--save=") && !argument.starts_with("--now=") &&
               (script.empty() || argument != script.string())) {
      arguments.emplace_back(argument);
    }
  }
  // --now reads whole seconds, so the fraction is cut off.
  const std::time_t now = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::seconds>(engine::Clock::Now()));
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%SZ", std::gmtime(&now));
  arguments.insert(arguments.end(), {"--now", text});
  const std::filesystem::path rest = dataFolder / "restart.drive";
  // The temporary stream closes at the end of this statement, so the file is written before execv.
  // A second restart writes over the file it was started from, whose commands are in memory by
  // then.
  std::ofstream(rest) << commands;
  arguments.push_back(rest.string());
  std::vector<char*> pointers;
  // Only now, as adding to `arguments` could move the texts that these point to.
  for (auto& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  // execv replaces the process without flushing its streams.
  std::cout.flush();
  // Returns only when it fails. The link leads to the running program itself, whatever argv[0]
  // says.
  execv("/proc/self/exe", pointers.data());
  throw std::runtime_error("the driver could not start again");
}

int main(int argc, char** argv) {
  app::Application::Options options{.platform = {.locale = "en_US", .isSimulated = true}};
  std::filesystem::path save;
  std::filesystem::path script;
  std::string now = "2027-01-04 09:00:00Z";
  std::array<int, 2> size{engine::Screen::DesignSize.x, engine::Screen::DesignSize.y};
  std::string deviceLanguage;

  CLI::App commandLine("Plays Stallory by commands, from a script or from standard input");
  options.AddTo(commandLine);
  // AddTo must come first, since get_option throws for an option that is not there yet.
  commandLine.get_option("--data-dir")->required();
  commandLine.add_option("--save", save, "A save record to start from")->check(CLI::ExistingFile);
  commandLine.add_option("--seed", options.seed, "Of the game's random numbers");
  commandLine.add_option("--now", now, "Where the virtual clock starts")->capture_default_str();
  commandLine.add_option("--size", size, "Of the screen, as in 1136x640")
      ->delimiter('x')
      ->check(CLI::Range(1, engine::Image::MaxSide));
  commandLine.add_option("--device-language", deviceLanguage,
                         "The device's language, as in de; the region is that of --locale, or "
                         "else the language's own");
  commandLine.add_option("script", script, "A file of commands")->check(CLI::ExistingFile);
  bool isBenchRace = false;
  commandLine
      .add_flag("--bench-race", isBenchRace,
                "Rides a sprint, drawing every frame, and prints its costs as a line of JSON")
      ->excludes("script", "--save");
  CLI11_PARSE(commandLine, argc, argv);

  try {
    if (!deviceLanguage.empty()) {
      // Without this, the default en_US would count as given, and de would become de_US instead of
      // de_DE.
      const bool isLocaleGiven = commandLine.count("--locale") > 0;
      options.platform.locale =
          DeviceLocale(deviceLanguage, isLocaleGiven ? options.platform.locale : "");
    }
    engine::Clock::MakeVirtual(ParseTime(now));
    if (isBenchRace) return BenchRace(options, {size[0], size[1]});
    if (!save.empty()) drive::StoredSave::Install(save, options.platform.dataFolder);
    std::optional<std::string> commandsLeft;
    bool isWell = false;
    {
      // The driver and the script's stream end with this block, so that the game is gone before
      // StartAgain replaces the process, which runs no destructors.
      drive::Driver driver(options, {size[0], size[1]});
      std::ifstream file(script);
      isWell = driver.Run(script.empty() ? std::cin : file, std::cout, !script.empty());
      commandsLeft = driver.commandsAfterRestart;
    }
    if (commandsLeft) StartAgain(argv, script, options.platform.dataFolder, *commandsLeft);
    return isWell ? 0 : 1;
  } catch (const std::exception& error) {
    engine::Log::Error(error.what());
    return 1;
  }
}
