// Six horses gallop from the gate to the line, in each weather and seen from each side. The time is
// that of a whole frame at 1136 x 640: its step, the 3D world drawn into a render texture of that
// size, and the UI showing it. The CPU column adds up all of the renderer's threads. On Mesa's
// software renderer a frame may take 20 ms on average, 120 draw calls and 150,000 triangles.
// "mainThreadMs" is the part of the CPU time that fell on the game's own thread (the step, the
// vertices and the binning), which the rasterizer's threads wait for and no core count hides.
#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderStats.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ShaderVariants.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Picture.h"
#include "tests/support/Folders.h"

namespace engine {
namespace {

constexpr float GateZ = 360;
constexpr float LineZ = -360;
constexpr int RaceFrames = 25 * Time::FramesPerSecond;
// The frames between go undrawn and untimed, which keeps the whole run under a minute.
constexpr int FramesPerPicture = 6;
constexpr Vec3 FieldMiddle{-261, 2.5f, 0};

struct View {
  const char* name;
  // The eye moves with the field, or else stands still and zooms to keep it the same size.
  Vec3 eye;
  bool follows;
  float shadowDistance;
};

constexpr std::array Views{
    View{"beside", {-281, 7, 12}, true, 200},
    View{"behind", {-263, 7, 22}, true, 200},
    View{"towardsStands", {-241, 6, -14}, true, 200},
    View{"broadcast", {-300, 30, -340}, false, 775},
};

class Race {
 public:
  Race(const std::string& weather, const View& view) : _view(view) {
    const Ref<Object> scene = Instantiate(Prefab::Load("Scenes/Course" + weather));
    _field = scene->Find("Field");
    _camera = scene->GetInChildren<Camera>();
    _camera->target = std::make_shared<RenderTexture>(Screen::Size());
    SceneRenderer::Current().settings.shadowDistance = view.shadowDistance;
    constexpr std::string_view Ui = R"({"UiRoot": {}, "children": {
        "World": {"Picture": {"size": [1136, 640], "opaque": true}}}})";
    Instantiate(JsonView::Parse(Ui, "the UI"))
        ->GetInChildren<Picture>()
        ->SetTexture(_camera->target);
    Advance();
  }

  void Advance() {
    const Vec3 progress{0, 0, Lerp(GateZ, LineZ, static_cast<float>(_frame++) / RaceFrames)};
    _field->SetPosition(progress);
    Object& eye = _camera->GetObject();
    eye.SetPosition(_view.follows ? _view.eye + progress : _view.eye);
    eye.LookAt(FieldMiddle + progress);
    if (_view.follows) return;
    constexpr float HalfHeightShown = 10;
    const float distance = glm::distance(_view.eye, FieldMiddle + progress);
    _camera->fieldOfView = 2 * glm::degrees(std::atan(HalfHeightShown / distance));
  }

 private:
  View _view;
  Ref<Object> _field;
  Ref<Camera> _camera;
  int _frame = 0;
};

void RaceFrame(benchmark::State& state, const std::string& weather, const View& view) {
  Assets::Reset();
  Assets::Mount(BakedFolder());
  Assets::Mount(ProjectFolder() / "tests/content");
  const GlContext context;
  World world;
  Painter painter;
  Race race(weather, view);
  const auto draw = [&] { painter.PaintOffscreen(); };
  Assets::Get<ShaderVariants>("ShaderVariants")->WarmUp();
  world.Step(draw);

  RenderStats most;
  std::chrono::duration<double, std::milli> slowest{0};
  double mainThreadMs = 0;
  const auto threadMs = [] {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
  };
  for ([[maybe_unused]] auto pass : state) {
    state.PauseTiming();
    for (int i = 1; i < FramesPerPicture; ++i) {
      race.Advance();
      world.Step();
    }
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const double threadStart = threadMs();
    race.Advance();
    world.Step(draw);
    mainThreadMs += threadMs() - threadStart;
    slowest = std::max<decltype(slowest)>(slowest, std::chrono::steady_clock::now() - start);
    most.drawCalls = std::max(most.drawCalls, RenderStats::Current().drawCalls);
    most.triangles = std::max(most.triangles, RenderStats::Current().triangles);
  }
  state.counters["slowestMs"] = slowest.count();
  state.counters["mainThreadMs"] = mainThreadMs / static_cast<double>(state.iterations());
  state.counters["mostDrawCalls"] = most.drawCalls;
  state.counters["mostTriangles"] = most.triangles;
}

[[maybe_unused]] const bool IsRegistered = [] {
  for (const std::string weather : {"Clear", "Sunset", "Rain"}) {
    for (const View& view : Views) {
      benchmark::RegisterBenchmark((weather + "/" + view.name).c_str(), RaceFrame, weather, view)
          ->Iterations(RaceFrames / FramesPerPicture)
          ->Unit(benchmark::kMillisecond)
          ->MeasureProcessCPUTime()
          ->UseRealTime();
    }
  }
  return true;
}();

}  // namespace
}  // namespace engine
