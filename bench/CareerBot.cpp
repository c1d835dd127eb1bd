// Plays the career from a new profile as a free player would: by taps on what the screen shows,
// riding `average`, and by time spent away, through the driver in a process of its own. It tries
// each region's next major, races the circuit meanwhile, spends its cash on upgrades when a major
// refuses the horse, breeds and trains the next tier's foal, and waits for energy, deliveries and
// growth. It buys nothing and watches no video. It prints, for each region, the races ridden, the
// days of game time and the wallet at the region's end; with --season, the race season's races and
// hours.
//
// It reads the game only as the driver shows it: `ui` for the screen and `save` for the record.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Quits when a region has taken this many races, for a career that cannot be won.
constexpr int MostRacesInRegion = 400;
constexpr int MostStepsStuck = 60;
constexpr double EnergyInterval = 600;
constexpr int SeasonRegion = 101;
constexpr int SeasonRaces = 75;
// The season's length, as the game's default; the bot stops a little after it.
constexpr double SeasonHours = 525;
constexpr double SeasonHoursAtMost = SeasonHours + 24;
// The races a region holds on the way to its last major, its circuit and its majors, and how many
// times that a player may need at most.
constexpr int RegionRaces = 25;
constexpr int MostRacesPerRegionRace = 3;
// A region that is no walkover costs the player at least one race in this many.
constexpr int LostRacesAtLeastOneIn = 5;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The driver in a child process, one command and one answer at a time.
class Game {
 public:
  Game(const fs::path& driver, const fs::path& folder, uint64_t seed, const std::string& content,
       bool isVerbose)
      : _isVerbose(isVerbose) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe");
    _child = fork();
    if (_child < 0) throw std::runtime_error("fork");
    if (_child == 0) {
      dup2(toChild[0], STDIN_FILENO);
      dup2(fromChild[1], STDOUT_FILENO);
      const int log = open((folder / "log.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (log >= 0) dup2(log, STDERR_FILENO);
      close(toChild[1]);
      close(fromChild[0]);
      const std::string seedText = std::to_string(seed);
      const std::string folderText = folder.string();
      if (content.empty())
        execl(driver.c_str(), driver.c_str(), "--data-dir", folderText.c_str(), "--seed",
              seedText.c_str(), static_cast<char*>(nullptr));
      else
        execl(driver.c_str(), driver.c_str(), "--data-dir", folderText.c_str(), "--seed",
              seedText.c_str(), "--content", content.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    _in = fdopen(toChild[1], "w");
    _out = fdopen(fromChild[0], "r");
  }
  ~Game() {
    if (_in) fclose(_in);
    if (_out) fclose(_out);
    if (_child > 0) waitpid(_child, nullptr, 0);
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The whole answer line.
  std::string Ask(const std::string& command) {
    if (_isVerbose) std::cerr << "> " << command << "\n";
    fmt::print(_in, "{}\n", command);
    fflush(_in);
    std::string line;
    for (int c; (c = fgetc(_out)) != EOF && c != '\n';) line.push_back(static_cast<char>(c));
    if (line.empty()) throw std::runtime_error("the game ended on: " + command);
    if (_isVerbose) std::cerr << "< " << line.substr(0, 200) << "\n";
    ++commands;
    return line;
  }
  bool Do(const std::string& command) { return Ask(command).starts_with("ok"); }
  void Must(const std::string& command) {
    const std::string answer = Ask(command);
    if (!answer.starts_with("ok")) throw std::runtime_error(command + ": " + answer);
  }
  Json AskJson(const std::string& command) {
    const std::string answer = Ask(command);
    if (!answer.starts_with("ok ")) throw std::runtime_error(command + ": " + answer);
    return Json::parse(answer.substr(3));
  }
  Json Ui() { return AskJson("ui"); }
  Json Save() { return AskJson("save"); }
  void Skip(double seconds) {
    Must(fmt::format("skip {}", seconds));
    skipped += seconds;
  }

  double skipped = 0;
  int commands = 0;

 private:
  bool _isVerbose;
  pid_t _child = -1;
  FILE* _in = nullptr;
  FILE* _out = nullptr;
};

// What the screen shows.
struct Sight {
  Json ui;
  std::string Screen() const { return ui.value("screen", ""); }
  std::vector<std::string> Popups() const {
    std::vector<std::string> popups;
    for (const auto& popup : ui["popups"]) popups.push_back(popup.get<std::string>());
    return popups;
  }
  bool HasPopup() const { return !ui["popups"].empty(); }
  const Json* Button(const std::string& what) const {
    const std::string wanted = Lower(what);
    for (const auto& button : ui["buttons"]) {
      if (Lower(button.value("name", "")) == wanted ||
          Lower(button.value("handler", "")) == wanted ||
          Lower(button.value("label", "")) == wanted)
        return &button;
    }
    return nullptr;
  }
  bool Has(const std::string& what) const { return Button(what) != nullptr; }
  std::string LabelOf(const std::string& what) const {
    const Json* button = Button(what);
    return button ? button->value("label", "") : "";
  }
  bool Shows(const std::string& text) const {
    for (const auto& label : ui["labels"])
      if (label.value("text", "").find(text) != std::string::npos) return true;
    return false;
  }
  // The screen, its popups, its buttons and its texts, in short.
  std::string Describe() const {
    std::string text = fmt::format("screen {}, popups {}, buttons:", Screen(), ui["popups"].dump());
    for (const auto& button : ui["buttons"])
      text += fmt::format(" {}[{}]", button.value("name", ""), button.value("label", ""));
    text += ", texts:";
    for (const auto& label : ui["labels"]) text += fmt::format(" \"{}\"", label.value("text", ""));
    return text;
  }
  std::vector<std::string> Texts(const std::string& name) const {
    std::vector<std::string> texts;
    for (const auto& label : ui["labels"])
      if (label.value("name", "") == name) texts.push_back(label.value("text", ""));
    return texts;
  }
};

long Number(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (std::isdigit(static_cast<unsigned char>(c))) digits.push_back(c);
  return digits.empty() ? -1 : std::stol(digits);
}

struct Tally {
  int won = 0;
  int lost = 0;
  int upgrades = 0;
  // The circuit races among them.
  int circuits = 0;
  // The cash that the region began with, and what its upgrades cost.
  long brought = 0;
  long spent = 0;
};

class Bot {
 public:
  Bot(Game& game, bool isVerbose) : _game(game), _isVerbose(isVerbose) {}

  void Tutorial() {
    for (const char* line : {"until button PLAY", "tap PLAY", "until button I AGREE", "tap I AGREE",
                             "until button CONTINUE", "drag Picker 0 144", "wait 1", "tap CONTINUE",
                             "until screen HorseAppearanceScreen", "until button CONTINUE",
                             "tap CONTINUE", "until screen ShareScreen", "until button CONTINUE",
                             "tap CONTINUE", "until screen MainMenuScreen", "until button OKAY",
                             "tap OKAY", "until screen RaceIntroScreen"}) {
      _game.Must(line);
    }
    RideAndReturn(nullptr);
  }

  // Races region `region` until its last major is won. Answers false when it gave up.
  bool PlayRegion(int region, Tally& tally) {
    _tally = &tally;
    _region = region;
    int majorRefusedAtCash = -1;
    tally.brought = _game.Save()["user"].value("cash", 0L);
    while (!IsDefeated(region)) {
      if (tally.won + tally.lost >= MostRacesInRegion) return false;
      GoToMap(region);
      Json save = _game.Save();
      const long cash = save["user"].value("cash", 0L);
      Sight map = Look();
      const bool hasMajor = map.Has("MajorButton");
      const bool circuitsLeft =
          map.Has("CircuitRaceButton") &&
          map.LabelOf("CircuitRaceButton").find("COMPLETE") == std::string::npos;
      if (hasMajor && majorRefusedAtCash != cash) {
        const auto outcome = Race("MajorButton");
        if (outcome == Outcome::Refused) {
          majorRefusedAtCash = static_cast<int>(cash);
          if (BuyUpgrades(region)) majorRefusedAtCash = -1;
        }
        continue;
      }
      if (circuitsLeft) {
        const auto outcome = Race("CircuitRaceButton");
        if (outcome == Outcome::Lost) BuyUpgrades(region);
        if (outcome != Outcome::Refused) {
          ++tally.circuits;
          majorRefusedAtCash = -1;
        }
        continue;
      }
      // Nothing to race until the horse is better: wait for deliveries, or race the stakes for
      // cash.
      if (BuyUpgrades(region)) {
        majorRefusedAtCash = -1;
        continue;
      }
      if (HasDeliveries(_game.Save())) {
        _game.Skip(3600);
        majorRefusedAtCash = -1;
        continue;
      }
      Race("TrainingButton");
      majorRefusedAtCash = -1;
    }
    return true;
  }

  // Breeds, trains and grows the horse of tier `tier` from the tier before it.
  bool RaiseHorse(int tier) {
    for (int tries = 0; tries < 40; ++tries) {
      const Json save = _game.Save();
      const std::string stage = HorseStage(save, tier);
      if (stage == "ADULT") return true;
      if (stage == "FOAL") {
        TrainFoal(tier);
        continue;
      }
      if (!Breed(tier)) {
        // Short of cash: the previous tier's stakes pay for the foal.
        _region = tier - 1;
        GoToMap(tier - 1);
        Race("TrainingButton");
      }
    }
    return false;
  }

  // Buys the season's horse from the main menu's tile and races the season until it is won or
  // over. Answers the races ridden and won.
  Tally PlaySeason() {
    Tally tally;
    _tally = &tally;
    _region = SeasonRegion;
    const double start = Days();
    ToMainMenu();
    _game.Do("until button BtnLiveEvent");
    _game.Do("tap BtnLiveEvent");
    for (int step = 0; step < MostRacesInRegion * 8; ++step) {
      if (SeasonIndex() > SeasonRaces || (Days() - start) * 24 > SeasonHoursAtMost) break;
      if (tally.won + tally.lost >= MostRacesInRegion) break;
      _game.Do("wait 1");
      Sight sight = Look();
      const std::string screen = sight.Screen();
      if (screen == "HorseBreedingScreen") {
        if (sight.Has("Standard")) {
          _game.Do("tap Standard");
          _game.Do("until button YES");
          _game.Do("tap YES");
          _game.Do("wait 2");
        }
        continue;
      }
      if (screen == "HorseAppearanceScreen" && sight.Has("ContinueButton")) {
        _game.Do("tap ContinueButton");
        continue;
      }
      if (sight.Has("REFILL NOW")) {
        _game.Do("tap CANCEL");
        const long energy = _game.Save()["user"].value("energy", 0L);
        _game.Skip(EnergyInterval * static_cast<double>(std::max(1L, 10 - energy)));
        continue;
      }
      if (sight.Has("PLAY ANYWAY")) {
        _game.Do("tap PLAY ANYWAY");
        continue;
      }
      if (sight.Has("UPGRADE NOW") && sight.Has("CANCEL")) {
        _game.Do("tap CANCEL");
        if (!BuyUpgrades(SeasonRegion)) _game.Skip(3600);
        continue;
      }
      if (screen == "LoadingScreen" || screen == "LoadingScreenNoImage" ||
          screen == "RaceIntroScreen") {
        if (!RideAndReturn(&tally)) BuyUpgrades(SeasonRegion);
        continue;
      }
      if (screen == "LiveEventScreen" && !sight.HasPopup()) {
        if (sight.Has("OnNextButtonClicked")) {
          _game.Do("tap OnNextButtonClicked");
          continue;
        }
        if (sight.Has("PlayButton")) {
          _game.Do("tap PlayButton");
          _game.Do("wait 1");
          if (!Look().HasPopup()) _game.Do("until screen LoadingScreen");
          continue;
        }
        const int series = std::min(3, (SeasonIndex() - 1) / 25 + 1);
        if (_game.Do(fmt::format("tap LiveEventButton0{}", series))) {
          _game.Do("wait 1.5");
          continue;
        }
      }
      if (HandleDailyBonus(sight) || Dismiss(sight)) continue;
      if (screen == "MainMenuScreen" && !sight.HasPopup()) {
        _game.Do("until button BtnLiveEvent");
        _game.Do("tap BtnLiveEvent");
        continue;
      }
      if (_isVerbose) std::cerr << "season: " << sight.Describe() << "\n";
      _game.Do("back");
    }
    seasonHours = (Days() - start) * 24;
    return tally;
  }

  int SeasonIndex() {
    const Json save = _game.Save();
    const Json& regions = save["regionDataManagerRecord"]["regions"];
    return regions.contains("101") ? regions["101"].value("curIdxSeasonal", 1) : 1;
  }

  double seasonHours = 0;

  double Days() {
    const Json save = _game.Save();
    return (_game.skipped + save["user"].value("elapsedGameTime", 0.0)) / 86400;
  }

 private:
  enum class Outcome { Won, Lost, Refused };

  Sight Look() { return Sight{_game.Ui()}; }

  static std::string HorseStage(const Json& save, int tier) {
    const Json& horses = save["horseManagerRecord"]["horses"];
    const std::string key = std::to_string(tier);
    if (!horses.contains(key)) return "";
    return horses[key].value("lifeStage", "");
  }

  static bool HasDeliveries(const Json& save) {
    return save.contains("upgradeManager") &&
           save["upgradeManager"].contains("inProgressUpgrades2") &&
           !save["upgradeManager"]["inProgressUpgrades2"].empty();
  }

  bool IsDefeated(int region) {
    const Json save = _game.Save();
    const Json& regions = save["regionDataManagerRecord"]["regions"];
    const std::string key = std::to_string(region);
    return regions.contains(key) && regions[key].value("curIdxMajor", 1) > 5;
  }

  // Closes what stands between the player and the screens: offers, notices and questions.
  // Answers whether it did anything.
  bool Dismiss(const Sight& sight) {
    // The questions after a race that an ad would answer are declined; offers are closed.
    for (const char* what :
         {"NO THANKS", "LET IT GO", "OnCloseClicked", "ExitScreen", "ExitButton", "OKAY!", "OKAY",
          "Okay", "LET'S GO!", "CloseButton", "TAP TO CONTINUE", "ContinueButton", "CONTINUE",
          "OnContinuePressed", "OnTapToContinue", "GO NOW", "THANKS!"}) {
      if (sight.Has(what)) {
        _game.Do(fmt::format("tap {}", what));
        _game.Do("wait 1");
        return true;
      }
    }
    return false;
  }

  void ToMainMenu() {
    for (int step = 0; step < MostStepsStuck; ++step) {
      _game.Do("wait 1");
      const Sight sight = Look();
      if (sight.Screen() == "MainMenuScreen" && !sight.HasPopup()) return;
      if (HandleDailyBonus(sight) || Dismiss(sight)) continue;
      _game.Do("back");
    }
    Stuck(Look(), "on the way to the main menu");
  }

  // Closes popups until none is left.
  void ClearPopups() {
    for (int step = 0; step < 10; ++step) {
      const Sight sight = Look();
      if (!sight.HasPopup() || !Dismiss(sight)) return;
    }
  }

  void Stuck(const Sight& sight, const std::string& where) {
    throw std::runtime_error(fmt::format("stuck {}: {}", where, sight.Describe()));
  }

  // To the career map, turned to the page of that region.
  void GoToMap(int region) {
    for (int step = 0; step < MostStepsStuck; ++step) {
      Sight sight = Look();
      const std::string screen = sight.Screen();
      if (screen == "MapScreenScroll" && !sight.HasPopup()) {
        const auto pages = sight.Texts("PageLabel");
        const long shown =
            pages.empty() ? -1 : Number(pages.front().substr(0, pages.front().find('/')));
        if (shown == region && sight.Has("PLAY")) {
          // The page's notices come a moment after it has settled.
          _game.Do("wait 2");
          if (!Look().HasPopup()) return;
          continue;
        }
        if (shown > 0 && shown != region) {
          _game.Do(shown < region ? "tap RightPagingArrow" : "tap LeftPagingArrow");
          _game.Do("wait 2");
          continue;
        }
        // A page without a race: a locked page or a horse not grown.
        if (shown == region) {
          _game.Do("wait 1");
          if (!Look().Has("PLAY")) Stuck(sight, "on a page without a race");
          continue;
        }
      }
      if (screen == "MainMenuScreen" && !sight.HasPopup() && sight.Has("BtnPlay")) {
        _game.Do("tap BtnPlay");
        _game.Do("until screen MapScreenScroll");
        _game.Do("wait 2");
        continue;
      }
      if (HandleDailyBonus(sight)) continue;
      if (Dismiss(sight)) continue;
      if (screen == "MapScreenScroll" || screen == "LoadingScreen" ||
          sight.ui.value("locked", false)) {
        _game.Do("wait 1");
        continue;
      }
      // Any other screen: back towards the menus.
      _game.Do("back");
      _game.Do("wait 1.5");
    }
    Stuck(Look(), "on the way to the map");
  }

  // The daily bonus race that opens by itself: back the first horse and collect.
  bool HandleDailyBonus(const Sight& sight) {
    if (!sight.Has("Button01") || sight.Screen() == "FoalHomeScreen") return false;
    if (!_game.Do("tap Button01")) return false;
    _game.Do("until button OnContinuePressed");
    _game.Do("tap OnContinuePressed");
    _game.Do("wait 2");
    return true;
  }

  int ActiveWins() {
    const Json save = _game.Save();
    const Json& manager = save["horseManagerRecord"];
    const std::string tier = std::to_string(manager.value("activeHorseTier", 1));
    return manager["horses"][tier]["stats"].value("firsts", 0);
  }

  // Picks the race of that button on the map and rides it, waiting for energy when there is none.
  Outcome Race(const std::string& button) {
    for (int step = 0; step < MostStepsStuck; ++step) {
      Sight sight = Look();
      if (sight.HasPopup() || sight.Screen() != "MapScreenScroll") {
        if (!Dismiss(sight)) GoToMap(_region);
        continue;
      }
      if (!sight.Has(button)) {
        // The major's button moves to its city once the map has settled.
        _game.Do("wait 2");
        if (!Look().Has(button)) return Outcome::Refused;
        continue;
      }
      _game.Must("tap " + button);
      _game.Do("wait 1.5");
      sight = Look();
      if (sight.HasPopup() || !sight.Has("PLAY")) continue;
      _game.Must("tap PLAY");
      _game.Do("wait 1");
      sight = Look();
      if (sight.Has("REFILL NOW") || sight.Has("RefillNow")) {
        _game.Do(sight.Has("CANCEL") ? "tap CANCEL" : "back");
        const long energy = _game.Save()["user"].value("energy", 0L);
        _game.Skip(EnergyInterval * static_cast<double>(std::max(1L, 10 - energy)));
        _game.Do("wait 2");
        continue;
      }
      if (sight.Has("PLAY ANYWAY")) {
        _game.Must("tap PLAY ANYWAY");
        sight = Look();
      } else if (sight.Has("UPGRADE NOW") && sight.Has("CANCEL")) {
        _game.Must("tap CANCEL");
        _game.Do("wait 1");
        return Outcome::Refused;
      } else if (sight.HasPopup()) {
        if (_isVerbose) std::cerr << "popup before the race: " << sight.ui.dump() << "\n";
        Dismiss(sight);
        return Outcome::Refused;
      }
      // Any stakes wager: the smallest, or none at all.
      for (int waits = 0; waits < 10 && sight.Screen() == "MapScreenScroll"; ++waits) {
        _game.Do("wait 1");
        sight = Look();
      }
      if (sight.Screen() == "MapScreenScroll") return Outcome::Refused;
      return RideAndReturn(_tally) ? Outcome::Won : Outcome::Lost;
    }
    Stuck(Look(), "racing " + button);
    return Outcome::Refused;
  }

  // Rides the race that is loading or starting, and comes back to the menus. Answers whether won.
  bool RideAndReturn(Tally* tally) {
    const int winsBefore = ActiveWins();
    // A stakes race asks for a wager first: the free one.
    std::string arrived = Look().Screen();
    for (int waits = 0; waits < 40 && arrived.starts_with("Loading"); ++waits) {
      _game.Do("wait 0.5");
      arrived = Look().Screen();
    }
    if (arrived == "OnlineRaceIntroScreen") {
      _game.Do("until button FreeBetButton");
      _game.Do("tap FreeBetButton");
    }
    _game.Must("ride average");
    _game.Do("wait 3");
    const bool hasWon = ActiveWins() > winsBefore;
    if (tally) ++(hasWon ? tally->won : tally->lost);
    for (int step = 0; step < MostStepsStuck; ++step) {
      Sight sight = Look();
      const std::string screen = sight.Screen();
      if ((screen == "MapScreenScroll" || screen == "MainMenuScreen" ||
           screen == "LiveEventScreen") &&
          !sight.HasPopup())
        return hasWon;
      if (screen == "TripleCrownIntroScreen") {
        _game.Do("until text THE PREMIER RACES AWAIT");
        _game.Do("tap TAP TO CONTINUE");
        _game.Do("wait 1");
        continue;
      }
      // The tutorial's second race is chosen on the map by its own step.
      if (screen == "MapScreenScroll" && sight.Has("OKAY") && sight.Shows("WHAT A FIRST RACE")) {
        _game.Do("tap OKAY");
        _game.Do("wait 2");
        _game.Do("tap PLAY");
        _game.Do("until screen LoadingScreen");
        return RideAndReturn(tally);
      }
      if (Dismiss(sight)) continue;
      _game.Do("wait 1");
    }
    Stuck(Look(), "after a race");
    return hasWon;
  }

  // The upgrades screen from the map: buys the cheapest level that the cash pays for, again and
  // again, fitted at once or delivered later. Answers whether it bought any.
  bool BuyUpgrades(int region) {
    if (region == SeasonRegion) {
      // From the season's screen, on its race view or on its series.
      _game.Do("wait 2");
      ClearPopups();
      if (!_game.Do("tap UpgradeButton") && !_game.Do("tap UpgradesButton")) return false;
    } else {
      GoToMap(region);
      _game.Must("tap UpgradeButton");
    }
    if (!_game.Do("until screen UpgradesScreen") || !_game.Do("until button Upgrade01"))
      return false;
    _game.Do("wait 1");
    bool hasBought = false;
    for (int round = 0; round < 80; ++round) {
      ClearPopups();
      const Json user = _game.Save()["user"];
      // The season's tack is paid in tokens.
      const long cash =
          region == SeasonRegion ? user.value("seasonal", 0L) : user.value("cash", 0L);
      std::string cheapest;
      long lowest = -1;
      for (int category = 1; category <= 7; ++category) {
        const std::string name = fmt::format("Upgrade0{}", category);
        _game.Do("tap " + name);
        _game.Do("wait 0.5");
        const Sight sight = Look();
        if (!sight.Has("CashButton")) continue;
        const long price = Number(sight.LabelOf("CashButton"));
        if (price <= 0 || price > cash) continue;
        if (lowest < 0 || price < lowest) {
          lowest = price;
          cheapest = name;
        }
      }
      if (cheapest.empty()) break;
      _game.Do("tap " + cheapest);
      _game.Do("wait 0.5");
      if (!_game.Do("tap CashButton")) break;
      _game.Do("wait 1");
      Sight sight = Look();
      if (sight.Has("YES")) {
        _game.Do("tap YES");
      } else if (sight.Has("BUY AND WAIT")) {
        _game.Do("tap BUY AND WAIT");
      } else {
        Dismiss(sight);
        break;
      }
      _game.Do("wait 1.5");
      sight = Look();
      if (sight.Shows("NOT ENOUGH")) {
        Dismiss(sight);
        break;
      }
      Dismiss(sight);
      hasBought = true;
      if (_tally) {
        ++_tally->upgrades;
        if (region != SeasonRegion) _tally->spent += cash - _game.Save()["user"].value("cash", 0L);
      }
    }
    _game.Do("back");
    _game.Do("wait 1.5");
    return hasBought;
  }

  // A standard foal for the tier, bred in the stable. Answers false when the cash is short.
  bool Breed(int tier) {
    GoToMap(tier - 1);
    _game.Do("back");
    _game.Do("until screen MainMenuScreen");
    bool isInStable = false;
    for (int step = 0; step < MostStepsStuck && !isInStable; ++step) {
      _game.Do("wait 1");
      const Sight sight = Look();
      if (HandleDailyBonus(sight) || Dismiss(sight)) continue;
      if (sight.Screen() != "MainMenuScreen") {
        _game.Do("back");
        continue;
      }
      isInStable = _game.Do("tap BtnSpecials");
    }
    if (!isInStable) Stuck(Look(), "on the way to the stable");
    _game.Must("until button BreedingButton");
    ClearPopups();
    _game.Must("tap BreedingButton");
    _game.Must("until button Standard");
    _game.Do("wait 1");
    _game.Must("tap Standard");
    _game.Do("wait 1");
    Sight sight = Look();
    if (!sight.Has("YES")) {
      Dismiss(sight);
      return false;
    }
    _game.Must("tap YES");
    _game.Do("wait 2");
    if (Look().Shows("NOT ENOUGH")) {
      Dismiss(Look());
      return false;
    }
    _game.Must("until button OnFinalizeSelect");
    _game.Do("wait 1");
    _game.Do("tap Name");
    _game.Do(fmt::format("type Tier {} Hope", tier));
    _game.Must("tap OnFinalizeSelect");
    _game.Must("until screen FoalHomeScreen");
    _game.Do("wait 1");
    return true;
  }

  // Trains the foal with the longest activity while it grows, and sees it come of age.
  void TrainFoal(int tier) {
    for (int step = 0; step < MostStepsStuck; ++step) {
      if (HorseStage(_game.Save(), tier) == "ADULT") break;
      ClearPopups();
      Sight sight = Look();
      if (sight.Screen() != "FoalHomeScreen" && sight.Screen() != "FoalReadyToRaceScreen") {
        if (Dismiss(sight)) continue;
        // The foal's stall is reached from the map's page of its tier.
        GoToMapPageOf(tier);
        continue;
      }
      if (sight.Has("ContinueButton")) {
        _game.Do("tap ContinueButton");
        _game.Do("wait 1");
        continue;
      }
      if (sight.Has("OnFinalizeSelect")) {
        _game.Do("tap OnFinalizeSelect");
        _game.Do("wait 2");
        continue;
      }
      if (sight.Has("OnBackingTapped")) {
        _game.Do("tap OnBackingTapped");
        _game.Do("wait 1");
        continue;
      }
      if (sight.Shows("TAP TO CLAIM")) {
        for (const char* id :
             {"training05", "training04", "training03", "training02", "training01"})
          if (sight.Has(id)) {
            _game.Do(fmt::format("tap {}", id));
            break;
          }
        _game.Do("wait 3");
        continue;
      }
      bool hasStarted = false;
      for (const auto& [id, seconds] :
           std::vector<std::pair<std::string, int>>{{"training05", 28800},
                                                    {"training04", 7200},
                                                    {"training03", 1800},
                                                    {"training02", 600},
                                                    {"training01", 120}}) {
        if (!sight.Has(id)) continue;
        if (!_game.Do("tap " + id)) continue;
        if (!_game.Do("until button OnTrainingBeginClicked") ||
            !_game.Do("tap OnTrainingBeginClicked")) {
          _game.Do("back");
          continue;
        }
        _game.Do("wait 1");
        _game.Skip(seconds + 5);
        _game.Do("wait 2");
        hasStarted = true;
        break;
      }
      if (!hasStarted) {
        _game.Skip(3600);
        _game.Do("wait 2");
      }
    }
  }

  void GoToMapPageOf(int tier) {
    // The map's page of a tier whose horse is a foal offers the foal's training.
    for (int step = 0; step < MostStepsStuck; ++step) {
      Sight sight = Look();
      if (sight.Screen() == "FoalHomeScreen") return;
      if (sight.Has("OKAY!") && sight.Screen() == "MapScreenScroll") {
        _game.Do("tap OKAY!");
        _game.Do("wait 2");
        continue;
      }
      if (sight.Screen() == "MapScreenScroll" && !sight.HasPopup()) {
        const auto pages = sight.Texts("PageLabel");
        const long shown =
            pages.empty() ? -1 : Number(pages.front().substr(0, pages.front().find('/')));
        if (shown != tier) {
          _game.Do(shown < tier ? "tap RightPagingArrow" : "tap LeftPagingArrow");
          _game.Do("wait 2");
          continue;
        }
        _game.Do("tap BarnButton");
        _game.Do("wait 1");
        continue;
      }
      if (sight.Screen() == "MainMenuScreen" && sight.Has("BtnPlay") && !sight.HasPopup()) {
        _game.Do("tap BtnPlay");
        _game.Do("until screen MapScreenScroll");
        _game.Do("wait 2");
        continue;
      }
      if (HandleDailyBonus(sight)) continue;
      if (Dismiss(sight)) continue;
      _game.Do("back");
      _game.Do("wait 1.5");
    }
    Stuck(Look(), "on the way to the foal");
  }

  Game& _game;
  bool _isVerbose;
  Tally* _tally = nullptr;
  int _region = 1;
};

fs::path NewDataFolder() {
  std::string pattern = (fs::temp_directory_path() / "stallory-career-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  return pattern;
}

}  // namespace

int main(int argc, char** argv) {
  int regions = 10;
  uint64_t seed = 1;
  bool isSeason = false;
  bool isVerbose = false;
  bool keepsFolder = false;
  std::string content;
  CLI::App commandLine("Plays the career by taps and prints races, days and balances per region");
  commandLine.add_option("--regions", regions, "Regions to play, from the first")
      ->check(CLI::Range(1, 10));
  commandLine.add_option("--seed", seed, "The game's random numbers");
  commandLine.add_flag("--season", isSeason, "Plays the race season too");
  commandLine.add_flag("--verbose", isVerbose, "Writes every command and answer to stderr");
  commandLine.add_flag("--keep", keepsFolder, "Keeps the player's data folder");
  commandLine.add_option("--content", content, "A folder of content to lay over the game's own")
      ->check(CLI::ExistingDirectory);
  CLI11_PARSE(commandLine, argc, argv);

  const fs::path driver = fs::canonical("/proc/self/exe").parent_path() / "stallory-drive";
  const fs::path folder = NewDataFolder();
  bool isWell = true;
  std::vector<std::string> outOfBounds;
  // Regions that lost fewer than one race in five, or needed no circuit race: not faults.
  std::vector<std::string> notes;
  try {
    Game game(driver, folder, seed, content, isVerbose);
    Bot bot(game, isVerbose);
    bot.Tutorial();
    fmt::print("{:<7} {:>5} {:>5} {:>5} {:>7} {:>8} {:>9} {:>9} {:>7} {:>9} {:>6} {:>6}\n",
               "region", "races", "won", "lost", "circuit", "upgrades", "brought", "spent", "days",
               "cash", "shoes", "tokens");
    for (int region = 1; region <= regions && isWell; ++region) {
      // A region's days count from the end of the one before, the raising of its horse included.
      const double startDays = region == 1 ? 0 : bot.Days();
      if (region > 1 && !bot.RaiseHorse(region)) {
        fmt::print("region {}: no horse could be raised\n", region);
        isWell = false;
        break;
      }
      Tally tally;
      isWell = bot.PlayRegion(region, tally);
      const Json user = game.Save()["user"];
      const int races = tally.won + tally.lost;
      if (races > MostRacesPerRegionRace * RegionRaces) {
        outOfBounds.push_back(fmt::format("region {} took {} races", region, races));
      } else if (tally.lost == 0 && tally.upgrades == 0) {
        outOfBounds.push_back(fmt::format("region {} was a walkover", region));
      } else if (tally.lost * LostRacesAtLeastOneIn < races || tally.circuits == 0) {
        // A contest loses some races and needs the circuit's prizes for the majors' upgrades.
        notes.push_back(fmt::format("region {} lost {} of {} races, in {} circuit races", region,
                                    tally.lost, races, tally.circuits));
      }
      fmt::print("{:<7} {:>5} {:>5} {:>5} {:>7} {:>8} {:>9} {:>9} {:>7.2f} {:>9} {:>6} {:>6}{}\n",
                 region, tally.won + tally.lost, tally.won, tally.lost, tally.circuits,
                 tally.upgrades, tally.brought, tally.spent, bot.Days() - startDays,
                 user.value("cash", 0L), user.value("premium", 0L), user.value("seasonal", 0L),
                 isWell ? "" : "  gave up");
      std::cout.flush();
      fflush(stdout);
    }
    if (isSeason && isWell) {
      const Tally season = bot.PlaySeason();
      const int index = bot.SeasonIndex();
      fmt::print("season: {} races ({} won, {} lost), {} of {} won, {} upgrades, {:.1f} hours{}\n",
                 season.won + season.lost, season.won, season.lost, index - 1, SeasonRaces,
                 season.upgrades, bot.seasonHours, index > SeasonRaces ? "" : "  unfinished");
      isWell = index > SeasonRaces;
      if (bot.seasonHours > SeasonHours)
        outOfBounds.push_back(fmt::format("the season took {:.0f} hours", bot.seasonHours));
    }
    for (const std::string& note : notes) fmt::print("easy: {}\n", note);
    for (const std::string& bound : outOfBounds) fmt::print("out of bounds: {}\n", bound);
    isWell = isWell && outOfBounds.empty();
    game.Ask("log");
  } catch (const std::exception& error) {
    fmt::print(stderr, "career bot: {}\nthe player's data: {}\n", error.what(), folder.string());
    return 1;
  }
  if (isWell && !keepsFolder)
    fs::remove_all(folder);
  else
    fmt::print(stderr, "the player's data: {}\n", folder.string());
  return isWell ? 0 : 1;
}
