// Runs the game without a window, on a virtual clock, by commands of one line each. docs/driver.md
// lists them.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

#include "app/Application.h"
#include "drive/Arguments.h"
#include "drive/LogWatch.h"
#include "drive/Monkey.h"
#include "drive/Player.h"
#include "drive/Ride.h"
#include "engine/render/Painter.h"

namespace drive {

class Driver {
 public:
  Driver(const app::Application::Options& options, engine::Int2 screenSize);

  // Answers each command with one line. A script stops at its first failure; commands that are
  // typed or piped in go on. Answers whether all went well.
  bool Run(std::istream& commands, std::ostream& answers, bool isScript);

  // Every frame is drawn from now on, as a device that shows them would, and `watch` hears of each.
  void DrawEveryFrame(std::function<void(const Player::FrameCost&)> watch);

  // After "restart", which quits the game as a player does: the commands that are left, for the
  // program to start again with.
  std::optional<std::string> commandsAfterRestart;

 private:
  // What it answers follows "ok".
  using Command = std::function<std::string(Arguments&)>;

  void AddTimeCommands();
  void AddInputCommands();
  void AddDeviceCommands();
  void AddLookingCommands();
  // For a command that answers nothing but "ok".
  void Add(const std::string& name, std::function<void(Arguments&)> action);

  std::string Execute(const std::string& line);
  void Until(Arguments& arguments);
  void Shoot(const std::filesystem::path& file);
  // Leaves a picture when something went wrong, and answers whether all is well.
  bool CheckFaults(bool hasFailed);

  LogWatch _log;
  app::Application _application;
  engine::Painter _painter;
  Player _player;
  Monkey _monkey;
  Ride _ride;
  std::map<std::string, Command> _commands;
};

}  // namespace drive
