/*
 * Runs the world against the clock and turns SDL's events into the engine's own. Each pass of Run
 * collects the waiting events, runs the frames that are due and sleeps until the next one. Events
 * are queued with the time at which they happened, so that RunDueFrames can hand each to its frame
 * even when several run in a row. Event times and _frameEnd must therefore both stay on the clock
 * of Now.
 */
#include "engine/host/Window.h"

#include <map>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/host/InputAge.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using std::chrono::milliseconds;

constexpr std::chrono::duration<double> FrameTime{1.0 / Time::FramesPerSecond};
// After a longer stall the game goes on from where it was, instead of racing to catch up.
constexpr int MaxFramesPerPicture = 12;
constexpr Int2 SmallestWindow{480, 270};

std::chrono::duration<double> Now() { return milliseconds(SDL_GetTicks64()); }

std::optional<Key> ToKey(SDL_Keycode code) {
  static const std::map<SDL_Keycode, Key> keys = {
      {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},
      {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
      {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},
      {SDLK_END, Key::End}};
  const auto found = keys.find(code);
  return found == keys.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

Window::Window(const std::string& title, Int2 size) : _context(title, size) {
  SDL_SetWindowMinimumSize(_context.Window(), SmallestWindow.x, SmallestWindow.y);
  // The first finger arrives as the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL may start with text input on; FollowTextArea turns it on when a text field has the focus.
  SDL_StopTextInput();
  // Off by default in SDL, but NoteTimeOf needs these messages.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

Int2 Window::Size() const {
  Int2 size;
  SDL_GL_GetDrawableSize(_context.Window(), &size.x, &size.y);
  return size;
}

void Window::SetIcon(const Image& icon) {
  // The surface borrows the icon's pixels without copying them, so the icon must last until the
  // surface is freed.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(icon.Pixels().data()), icon.Width(), icon.Height(), 8 * sizeof(Pixel),
      icon.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_context.Window(), surface);
  SDL_FreeSurface(surface);
}

void Window::SetFullScreen(bool fullScreen) {
  _isFullScreen = fullScreen;
  SDL_SetWindowFullscreen(_context.Window(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::Run(std::function<void()> afterFirstPicture) {
  World& world = World::Current();
  const Painter painter;
  // Time spent before the loop does not count as a stall, and the first frame is due at once.
  _frameEnd = Now();
  for (bool isFirst = true; !world.WantsToQuit(); isFirst = false) {
    // The exchange empties the function before the call, so it runs only once.
    if (!isFirst && afterFirstPicture) std::exchange(afterFirstPicture, nullptr)();
    SDL_Event event;
    // While paused, this sleeps until something happens instead of spinning; the loop below takes
    // whatever else has arrived.
    if (world.IsPaused() && SDL_WaitEvent(&event)) Handle(event);
    while (SDL_PollEvent(&event)) Handle(event);
    if (world.IsPaused()) continue;

    Screen::SetSize(Size());
    RunDueFrames();
    FollowTextArea();
    // When the next frame is already due the time is negative, and this returns at once.
    std::this_thread::sleep_for(_frameEnd - Now());
  }
  world.NotifyQuit();
}

void Window::RunDueFrames() {
  const Seconds now = Now();
  // Twelve frames are 0.2 s, so after a stall of 3 s the frame end jumps to 0.2 s before now and
  // the rest is skipped.
  _frameEnd = std::max(_frameEnd, now - MaxFramesPerPicture * FrameTime);
  while (_frameEnd <= now) {
    // On a slow machine too, a tap belongs to the frame in which it happened.
    for (; !_events.empty() && _events.front().time <= _frameEnd; _events.pop_front()) {
      // Only the front is looked at, so events keep their order of arrival even if one carries an
      // earlier time than the one before it.
      Input::Push(std::move(_events.front().event));
    }
    // Moved on before the step, because the callback compares it with `now` to see whether another
    // frame is due. Of three due frames, only the third is painted.
    _frameEnd += FrameTime;
    World::Current().Step([&] {
      if (_frameEnd > now) Present();
    });
  }
}

void Window::Present() {
  Painter::Paint({0, Screen::Size()});
  SDL_GL_SwapWindow(_context.Window());
}

void Window::Handle(const SDL_Event& event) {
  using Phase = PointerEvent::Phase;
  // Must come before the switch, since Queue stamps events with the time noted here.
  NoteTimeOf(event);
  switch (event.type) {
    case SDL_QUIT:
      return World::Current().RequestQuit();
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event.key);
    case SDL_TEXTINPUT:
      return Queue(TextEvent{event.text.text});
    case SDL_TEXTEDITING:
      return Queue(CompositionEvent{event.edit.text});
    case SDL_MOUSEWHEEL:
      return Queue(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}, _pointer});
    case SDL_MOUSEMOTION:
      _pointer = ToPixels(event.motion.x, event.motion.y);
      return Queue(PointerEvent{Phase::Move, _pointer});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      _pointer = ToPixels(event.button.x, event.button.y);
      return Queue(
          PointerEvent{event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, _pointer});
    default:
      return;
  }
}

// SDL stamps an event as it fetches it, which after a slow picture is several frames late. The
// window system's own message comes just before the events that SDL makes of it, and may know
// better.
void Window::NoteTimeOf(const SDL_Event& event) {
  if (event.type == SDL_SYSWMEVENT) {
    const auto age = InputAge(*event.syswm.msg);
    // A message without a usable age clears the time, or the events after it would inherit that of
    // an older input.
    _inputTime = age ? std::optional(Now() - *age) : std::nullopt;
  }
  // The stamp has 32 bits, so only its age is of use.
  const milliseconds stampAge(
      std::max(0, static_cast<int>(SDL_GetTicks() - event.common.timestamp)));
  // The unsigned difference survives the wrap: ticks of 5 and a stamp of 2^32 - 10 give 15 ms. A
  // stamp ahead of the clock counts as age 0.
  _eventTime = _inputTime.value_or(Now() - stampAge);
}

void Window::HandleKey(const SDL_KeyboardEvent& key) {
  const bool isDown = key.state == SDL_PRESSED;
  const SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_F11 || (code == SDLK_RETURN && (key.keysym.mod & KMOD_ALT))) {
    // Tested ahead of ToKey, which would report Alt+Enter as a plain Enter. Repeats are ignored,
    // or a held key would keep switching back and forth.
    if (isDown && !key.repeat) SetFullScreen(!_isFullScreen);
  } else if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL) && isDown) {
    // SDL allocates this text, and it has to be released with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
    Queue(TextEvent{pasted.get()});
  } else if (const auto known = ToKey(code)) {
    // Holding Escape must not go back through screen after screen.
    if (!key.repeat || *known != Key::Back) Queue(KeyEvent{*known, isDown});
  }
}

void Window::HandleWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN) {
    SetMinimised(true);
  } else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_SHOWN ||
             event.event == SDL_WINDOWEVENT_MAXIMIZED) {
    SetMinimised(false);
  }
}

void Window::SetMinimised(bool minimised) {
  // Hiding and minimising may both be reported for one action; the second finds the world paused
  // already and adds no further Cancel.
  if (minimised == World::Current().IsPaused()) return;
  // The release may happen where the window does not see it, so a press is ended here. The first
  // frame after the pause receives it.
  if (minimised) Queue(PointerEvent{PointerEvent::Phase::Cancel, _pointer});
  // Time spent minimised is not caught up: on return the next frame is due now.
  _frameEnd = Now();
  World::Current().SetPaused(minimised);
}

void Window::FollowTextArea() {
  const auto area = Input::TextArea();
  if (area) {
    const float scale = PixelsPerPoint();
    // SDL counts in points from the top, the area in pixels from the bottom. With a screen 1080
    // high, a top edge at 300 and a scale of 2, y is (1080 - 300) / 2 = 390.
    const Int2 corner =
        Vec2(area->min.x, static_cast<float>(Screen::Size().y) - area->max.y) / scale;
    const Int2 size = area->Size() / scale;
    const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&rect);
  }
  // SDL is called only when the wish and the present state differ, not on every pass.
  if (area.has_value() != static_cast<bool>(SDL_IsTextInputActive())) {
    area ? SDL_StartTextInput() : SDL_StopTextInput();
  }
}

void Window::Queue(InputEvent event) { _events.push_back({_eventTime, std::move(event)}); }

Vec2 Window::ToPixels(int x, int y) const {
  // Half a point more aims at the middle of the point: at a scale of 2, x = 10 becomes 21.
  const Vec2 fromTop = (Vec2(x, y) + 0.5f) * PixelsPerPoint();
  return {fromTop.x, static_cast<float>(Screen::Size().y) - fromTop.y};
}

float Window::PixelsPerPoint() const {
  // The scale comes from the widths alone: 1920 pixels across 960 points give 2.
  int points = 1;
  SDL_GetWindowSize(_context.Window(), &points, nullptr);
  return static_cast<float>(Size().x) / static_cast<float>(points);
}

}  // namespace engine
