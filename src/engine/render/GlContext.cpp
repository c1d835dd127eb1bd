#include "engine/render/GlContext.h"

#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#if __has_feature(address_sanitizer)
#include <dlfcn.h>

// Mesa leaks 112 bytes about the processor's caches when its driver starts.
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace engine {
namespace {

int serial = 0;
int contextsMade = 0;
bool isSoftware = false;

// Mesa's software renderer takes and frees large blocks in every frame. Handing them back to the
// system each time nearly doubles its frame time.
void KeepFreedMemory() {
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

// The leak can be told by its library's name only while that is loaded.
void KeepDriverForLeakReports() {
#if __has_feature(address_sanitizer)
  dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  // Its list of displays would look leaked once it is unloaded.
  dlopen("libEGL_mesa.so.0", RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace

NoGraphicsError::NoGraphicsError(const std::string& reason)
    : std::runtime_error("Cannot open a window with OpenGL ES 3.0 (" + reason +
                         "). The game needs a desktop session and a graphics driver; on Debian: "
                         "sudo apt-get install libgles2 libegl-mesa0 libgl1-mesa-dri") {}

GlContext::GlContext(const std::string& title, Int2 windowSize) {
  // Left to itself SDL falls back to its offscreen driver, and the game would run unseen.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
  Open(title, windowSize, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_GL_SetSwapInterval(1);
}

GlContext::GlContext() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Without a window nobody would read the event that SDL makes of Ctrl+C.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  Open("", {1, 1}, SDL_WINDOW_HIDDEN);
}

GlContext::~GlContext() { Close(); }

int GlContext::Serial() { return serial; }
bool GlContext::IsSoftware() { return isSoftware; }

void GlContext::Open(const std::string& title, Int2 size, unsigned windowFlags) {
  if (serial != 0) throw std::logic_error("there is a graphics context already");
  KeepFreedMemory();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.x, size.y, SDL_WINDOW_OPENGL | windowFlags);
  }
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (!_context) {
    const NoGraphicsError error(SDL_GetError());
    Close();
    throw error;
  }
  serial = ++contextsMade;
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  isSoftware = renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
  KeepDriverForLeakReports();
}

void GlContext::Close() {
  serial = 0;
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
