// The game's window on a desktop, and the loop that runs the world in it at 60 frames to the second
// of real time. F11 or Alt+Enter switches to the full screen and back.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Image.h"
#include "engine/input/InputEvent.h"
#include "engine/render/GlContext.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace engine {

class Window {
 public:
  // Throws a NoGraphicsError.
  Window(const std::string& title, Int2 size);

  // In pixels.
  Int2 Size() const;
  void SetIcon(const Image& icon);
  void SetFullScreen(bool fullScreen);
  // Runs the current world until the window is closed or the game asks to end. `afterFirstPicture`
  // is for what can wait until the player sees something.
  void Run(std::function<void()> afterFirstPicture = {});

 private:
  // On SDL's clock.
  using Seconds = std::chrono::duration<double>;
  struct TimedEvent {
    Seconds time;
    InputEvent event;
  };

  void RunDueFrames();
  void Present();
  void Handle(const SDL_Event& event);
  void NoteTimeOf(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& key);
  void HandleWindow(const SDL_WindowEvent& event);
  void SetMinimised(bool minimised);
  void FollowTextArea();
  void Queue(InputEvent event);
  Vec2 ToPixels(int x, int y) const;
  float PixelsPerPoint() const;

  GlContext _context;
  std::deque<TimedEvent> _events;
  std::optional<Seconds> _inputTime;  // By the window system's last message.
  Seconds _eventTime{0};
  Seconds _frameEnd{0};  // Of the next frame to run.
  Vec2 _pointer{0};
  bool _isFullScreen = false;
};

}  // namespace engine
