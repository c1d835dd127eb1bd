// stallory-view: draws scenes and prefabs into a picture, without a window.
#include <chrono>
#include <ctime>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/assets/TextAsset.h"
#include "engine/base/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderStats.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// The values set here stand for each option the command line leaves out; main binds every field to
// an argument and Show only reads them.
struct Options {
  std::vector<std::string> subjects;
  std::vector<std::string> folders;
  std::string output = "view.png";
  std::array<int, 2> size{Screen::DesignSize.x, Screen::DesignSize.y};
  // The eye, what it looks at, and the field of view.
  std::vector<std::array<float, 7>> views;
  float seconds = 0;
  // An object's name, and the velocity at which it travels during those seconds.
  std::tuple<std::string, float, float, float> move;
  int timedFrames = 0;
  bool isSmooth = false;
};

// Renders one view through a fresh camera. Cameras without a target are switched off first, before
// the new one is added, so that the loop doesn't touch it; those with a target are switched on,
// even if they were off.
void PlaceCamera(const std::array<float, 7>& view) {
  constexpr float FarPlane = 8000;
  for (const auto& camera : FindComponents<Camera>()) camera->SetEnabled(camera->target != nullptr);
  const Ref<Object> eye = Object::Create("ViewCamera");
  eye->SetPosition({view[0], view[1], view[2]});
  // Aim after placing, since the direction depends on where the eye stands.
  eye->LookAt({view[3], view[4], view[5]});
  const Ref<Camera> camera = eye->Add<Camera>();
  camera->fieldOfView = view[6];
  camera->farPlane = FarPlane;
}

// Steps the world before the first picture. The bound is inclusive, so zero seconds still gives
// one step, and one second gives FramesPerSecond + 1. The mover is shifted before each step, so
// the step already sees its new position.
void RunUp(const Options& options) {
  const auto& [name, x, y, z] = options.move;
  const Ref<Object> mover = name.empty() ? nullptr : FindObject(name);
  if (!name.empty() && !mover) throw std::runtime_error("there is no object " + name);
  for (int frame = 0; frame <= options.seconds * Time::FramesPerSecond; ++frame) {
    if (mover) mover->SetPosition(mover->Position() + Vec3(x, y, z) * Time::RealDelta);
    World::Current().Step();
  }
}

// Prints wall-clock time beside processor time; threads working in parallel can push the second
// above the first. Needs frames above zero, as it divides by it. The steps advance the world, so
// with 100 timed frames the next view shows it 100 steps later.
void PrintFrameTime(Painter& painter, int frames) {
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t processorStart = std::clock();
  for (int i = 0; i < frames; ++i) World::Current().Step([&] { painter.PaintOffscreen(); });
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  fmt::print("  {:.1f} ms a frame, {:.1f} ms on all processors\n", taken.count() / frames,
             1000. * (std::clock() - processorStart) / CLOCKS_PER_SEC / frames);
}

void Show(const Options& options) {
  Assets::Mount(ProgramFolder().parent_path() / "content");
  for (const std::string& folder : options.folders) Assets::Mount(folder);
  World world;
  Screen::SetSize({options.size[0], options.size[1]});
  Painter painter(options.isSmooth ? RenderTexture::Smoothing::Always
                                   : RenderTexture::Smoothing::Never);
  for (const std::string& subject : options.subjects) {
    // A subject that opens with a brace is parsed as the JSON itself; anything else is looked up
    // as an asset path, so the folders must be mounted by now.
    Instantiate(subject.starts_with('{') ? JsonView::Parse(subject, "the command line")
                                         : *Assets::Get<JsonView>(subject));
  }
  RunUp(options);

  // Without views there is still one picture, taken with the cameras the subjects bring. Three
  // views give 2 columns and (3 + 1) / 2 = 2 rows: view 2 lands in column 0, row 1, and the last
  // cell stays black.
  const int count = std::max<int>(options.views.size(), 1);
  const int columns = std::min(count, 2);
  const Int2 size = Screen::Size();
  Image sheet(size.x * columns, size.y * ((count + 1) / 2), Colors::Black);
  for (int i = 0; i < count; ++i) {
    if (!options.views.empty()) PlaceCamera(options.views[i]);
    sheet.Paste(painter.Capture(), size * Int2(i % columns, i / columns));
    // Read before the timed frames, which paint again.
    fmt::print("{} draw calls, {} triangles\n", RenderStats::Current().drawCalls,
               RenderStats::Current().triangles);
    if (options.timedFrames > 0) PrintFrameTime(painter, options.timedFrames);
  }
  WriteFile(options.output, sheet.EncodePng());
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Draws Stallory's scenes and prefabs into a picture");
  app.add_option("subjects", options.subjects, "Paths such as Scenes/Main, or a prefab's JSON")
      ->required();
  app.add_option("-o,--output", options.output, "The PNG file to write");
  app.add_option("--content", options.folders, "A folder to lay over the baked content")
      ->allow_extra_args(false);
  app.add_option("--size", options.size, "WIDTHxHEIGHT of each view")->delimiter('x');
  // Each use takes one comma-separated group of seven, so a subject after it isn't swallowed;
  // repeat the option for more views.
  app.add_option("--view", options.views, "X,Y,Z of the eye, X,Y,Z of its target, field of view")
      ->delimiter(',')
      ->allow_extra_args(false);
  app.add_option("--after", options.seconds, "Seconds to run first");
  app.add_option("--move", options.move, "NAME,X,Y,Z: an object and its velocity meanwhile")
      ->delimiter(',');
  app.add_option("--time", options.timedFrames, "Measure so many frames of each view");
  app.add_flag("--smooth", options.isSmooth, "Smooth the edges, as on a GPU");
  CLI11_PARSE(app, argc, argv);
  return Log::Guard("in stallory-view", [&] { Show(options); }) ? 0 : 1;
}
