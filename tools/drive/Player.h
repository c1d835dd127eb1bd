// Acts on the game as a player and a device do: by input and by the passing of time, nothing else.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/input/InputEvent.h"

namespace drive {

class Player : public engine::Referable {
 public:
  // Runs the first frame of the scene that the world has loaded.
  Player();

  // Runs frames, which move the virtual clock on. In the background only the clock moves.
  void Wait(double seconds);
  // Answers false when it has not come about in that time.
  bool WaitUntil(const std::function<bool()>& holds, double seconds);
  // Time spent away from the game.
  void Skip(double seconds);

  // In pixels.
  void Tap(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void Press(engine::Key key);
  // Replaces the text of the field that has the focus.
  void Type(const std::string& text);

  // What a frame took on the wall clock: all of it, and the drawing within it.
  struct FrameCost {
    std::chrono::duration<double, std::milli> whole{0};
    std::chrono::duration<double, std::milli> drawing{0};
  };
  // From now on every frame is drawn, as a device would show it, and `watch` hears of each.
  // Drawing changes nothing in the game.
  void DrawEveryFrame(std::function<void()> draw, std::function<void(const FrameCost&)> watch);

 private:
  void RunFrame();
  void Tick();
  // The event, and the frame in which the game gets it.
  void Send(engine::InputEvent event);

  int64_t _frames = 0;
  bool _hasSceneArrived = false;
  std::function<void()> _draw;
  std::function<void(const FrameCost&)> _watch;
};

}  // namespace drive
