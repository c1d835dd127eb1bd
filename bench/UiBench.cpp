// A screen of 200 widgets: the CPU time that a frame takes on the game's thread, and its draw
// calls. Filling the pixels is left out. Mesa's software renderer also sets the triangles up on
// this thread, which a GPU would do; run with GALLIUM_NOOP=1 to see the engine's own share.
#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderStats.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

constexpr int Tiles = 50;
constexpr std::string_view Board = R"({"UiRoot": {}, "children": {
  "Board": {"Grid": {"columns": 10, "cell": [112, 120]}, "children": {
    "Tile": {"Sprite": {"sprite": "PanelNavy", "size": [104, 112]}, "Button": {}, "children": {
      "Icon": {"Sprite": {"sprite": "IconCash", "height": 48}},
      "Name": {"Anchor": {"to": "top", "offset": [0, -18]},
               "Label": {"font": "Fonts/Display", "text": "Stamina", "shadowColor": "#000000"}},
      "Price": {"position": [0, -38], "Label": {"font": "Fonts/Body", "text": "1,250"}}}}}}}})";

enum class Activity { Undrawn, Still, OneLabelChanges, AllSlides };

void UiFrame(benchmark::State& state, Activity activity) {
  Assets::Reset();
  Assets::Mount(ProgramFolder().parent_path() / "content");
  const GlContext context;
  World world;
  const Ref<Object> board = Instantiate(JsonView::Parse(Board, "the board"))->Find("Board");
  for (int i = 1; i < Tiles; ++i) Instantiate(board->Child(0), board);
  const Ref<Label> label = board->GetInChildren<Label>();
  RenderTexture target(Screen::Size(), RenderTexture::Smoothing::Never);
  const auto draw = [&] { Painter::Paint(target.Begin()); };
  world.Step(draw);

  for ([[maybe_unused]] auto pass : state) {
    if (activity == Activity::OneLabelChanges) label->SetText(std::to_string(Time::Frame()));
    if (activity == Activity::AllSlides) board->SetLocalX(static_cast<float>(Time::Frame() % 2));
    if (activity == Activity::Undrawn) {
      world.Step();
      continue;
    }
    world.Step(draw);
    state.PauseTiming();
    target.Read();  // Waits for the pixels.
    state.ResumeTiming();
  }
  state.counters["drawCalls"] = RenderStats::Current().drawCalls;
}

constexpr int Frames = 300;
BENCHMARK_CAPTURE(UiFrame, undrawn, Activity::Undrawn);
BENCHMARK_CAPTURE(UiFrame, still, Activity::Still)->Iterations(Frames);
BENCHMARK_CAPTURE(UiFrame, oneLabelChanges, Activity::OneLabelChanges)->Iterations(Frames);
BENCHMARK_CAPTURE(UiFrame, allSlides, Activity::AllSlides)->Iterations(Frames);

}  // namespace
}  // namespace engine
