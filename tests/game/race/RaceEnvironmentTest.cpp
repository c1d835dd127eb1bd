/*
 * Checks how the scene is dressed for a race: light, fog, sky, track surface, rain, mirrored gate
 * signs and advertising boards. The fixture supplies a bare scenery object whose Track and Gate
 * carry only materials. A test first calls Race to make a mission active and then MakeManager,
 * because the manager takes its settings from the mission as it wakes. Results are read from the
 * global render settings and from the materials, and loading is followed frame by frame.
 */
#include <gmock/gmock.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/WorldLabel.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RegionDataManager.h"
#include "game/race/cameras/InGameCameraManager.h"
#include "game/race/cameras/IntroCameraManager.h"
#include "game/race/track/AdBoardHelper.h"
#include "game/race/track/EnvironmentEffectsManager.h"
#include "tests/game/GameTest.h"

namespace {

using Weather = RaceType::RaceWeather;

// A renderer with one part, as the track's and the gate frame's are.
void AddRenderer(const Ref<Object>& parent, const char* name, const char* material) {
  // The mesh is null because the tests look only at which material the renderer holds. The name
  // matters, since they find the renderer again by it.
  const Ref<Object> object = Object::Create(name, parent);
  object->Add<MeshRenderer>(std::vector<MeshPart>{{nullptr, Assets::Get<Material>(material)}},
                            Shadows::Off);
}

class RaceEnvironment : public GameTest {
 protected:
  RaceEnvironment() {
    scenery = Object::Create("Scenery");
    AddRenderer(scenery, "Track", "Environment/TrackMaterial");
    AddRenderer(scenery, "Gate", "Environment/GateFrame");
  }
  ~RaceEnvironment() override { UserDataManager::Instance->activeMission = nullptr; }

  // Builds a new mission each time, so nothing set for an earlier race in the same test carries
  // over. It must run before the manager or the boards are woken.
  void Race(Weather weather, RaceType::Surface surface = RaceType::Surface::DIRT,
            std::string type = "circuit") {
    auto mission = std::make_shared<Mission>();
    mission->weather = weather;
    mission->surface = surface;
    mission->type = std::move(type);
    UserDataManager::Instance->activeMission = mission;
  }

  // The manager, woken with its fields set as the scene would set them.
  EnvironmentEffectsManager& MakeManager() {
    const Ref<Object> holder = Object::Create("Environment");
    // Adding the component to an inactive object holds back its waking until the renderers and the
    // rain prefab are set. On an active object it would wake with those fields still empty.
    holder->SetActive(false);
    const auto manager = holder->Add<EnvironmentEffectsManager>();
    manager->TrackRenderer = scenery->Find("Track")->Get<MeshRenderer>();
    manager->GateRenderer = scenery->Find("Gate")->Get<MeshRenderer>();
    manager->RainMobilePrefab = &Prefab::Template("Prefabs/World/Rain");
    holder->SetActive(true);
    return *manager;
  }

  std::shared_ptr<Material> TrackMaterial() const {
    return scenery->Find("Track")->Get<MeshRenderer>()->SharedMaterial();
  }

  Ref<Object> scenery;
};

TEST_F(RaceEnvironment, EachWeatherSetsItsLightFogAndSkyAndIsReadyAfterTwoFrames) {
  struct Row {
    Weather weather;
    Color ambient;
    float intensity;
    const char* sky;
  };
  for (const Row& row : {Row{Weather::CLEAR, Color::FromBytes(59, 81, 88), 0.62f,
                             "Environment/SkyboxMaterials/SkyboxSunny"},
                         Row{Weather::SUNSET, Color::FromBytes(255, 164, 0), 0.23f,
                             "Environment/SkyboxMaterials/SkyboxSunset"}}) {
    Race(row.weather);
    // Cleared for each row, so that the second row cannot pass on light, fog or sky left by the
    // first.
    RenderSettings::Current() = {};
    EnvironmentEffectsManager& manager = MakeManager();
    const RenderSettings& settings = RenderSettings::Current();
    EXPECT_EQ(settings.ambientLight, row.ambient);
    EXPECT_FLOAT_EQ(settings.ambientIntensity, row.intensity);
    EXPECT_TRUE(settings.fog);
    EXPECT_EQ(settings.sky, Assets::Get<Sky>(row.sky));
    // Light and sky are in place as soon as the manager wakes, but loading is reported complete
    // only after the second frame. The checks before and after each frame pin that count.
    EXPECT_FALSE(manager.IsLoadingComplete());
    RunFrames(1);
    EXPECT_FALSE(manager.IsLoadingComplete());
    RunFrames(1);
    EXPECT_TRUE(manager.IsLoadingComplete());
    manager.GetObject().Destroy();
    RunFrames(1);
  }
}

TEST_F(RaceEnvironment, GrassRacesGetTheGrassTrackAndDirtKeepsTheScenesOwn) {
  // The scene's own material is kept before any manager wakes, and the later comparison is by
  // pointer, so an equal-looking copy would not pass.
  const auto dirt = TrackMaterial();
  Race(Weather::CLEAR, RaceType::Surface::DIRT);
  // The first manager is destroyed and a frame run, so that only the second one acts on the track
  // in the grass race.
  MakeManager().GetObject().Destroy();
  RunFrames(1);
  EXPECT_EQ(TrackMaterial(), dirt);

  Race(Weather::CLEAR, RaceType::Surface::GRASS);
  MakeManager();
  EXPECT_EQ(TrackMaterial(), Assets::Get<Material>(EnvironmentEffectsManager::GRASS_MATERIAL));
}

TEST_F(RaceEnvironment, WithoutAMissionTheSceneIsDressedForClearWeather) {
  UserDataManager::Instance->activeMission = nullptr;
  EnvironmentEffectsManager& manager = MakeManager();
  EXPECT_EQ(RenderSettings::Current().sky,
            Assets::Get<Sky>("Environment/SkyboxMaterials/SkyboxSunny"));
  RunFrames(2);
  EXPECT_TRUE(manager.IsLoadingComplete());
}

TEST_F(RaceEnvironment, RainWaitsForTheInGameCamerasAndGivesEachManagerItsOwnCopy) {
  Race(Weather::RAINY);
  EnvironmentEffectsManager& manager = MakeManager();
  EXPECT_EQ(RenderSettings::Current().ambientLight, Color::FromBytes(45, 45, 100));
  EXPECT_EQ(RenderSettings::Current().sky,
            Assets::Get<Sky>("Environment/SkyboxMaterials/SkyboxRain"));
  // Ten frames is well past the two that dry weather needs, so a manager that is still loading is
  // waiting for something and not merely slow.
  RunFrames(10);
  EXPECT_FALSE(manager.IsLoadingComplete()) << "no in-game cameras yet";

  const Ref<Object> cameras = Object::Create("Cameras");
  // The intro cameras come first and alone. They get their rain within a frame, yet loading must
  // stay open until the in-game cameras have theirs too.
  const auto intro = cameras->Add<IntroCameraManager>();
  RunFrames(1);
  ASSERT_TRUE(intro->RainEffect);
  EXPECT_FALSE(manager.IsLoadingComplete());

  const auto inGame = cameras->Add<InGameCameraManager>();
  RunFrames(1);
  ASSERT_TRUE(inGame->RainEffect);
  EXPECT_NE(inGame->RainEffect.Get(), intro->RainEffect.Get());
  EXPECT_FALSE(manager.IsLoadingComplete());
  // Once the in-game cameras have their rain, two more frames pass before loading is complete.
  RunFrames(2);
  EXPECT_TRUE(manager.IsLoadingComplete());
}

TEST_F(RaceEnvironment, AReversedRaceTurnsTheGateSignsAndBoardsToReadInTheMirror) {
  Race(Weather::CLEAR);
  AddRenderer(scenery, "Signs", "Environment/GateFrame");
  const Ref<Object> text = Object::Create("Text", scenery);
  EnvironmentEffectsManager& manager = MakeManager();
  // These fields can be set after the manager has woken, because ReverseGateFrame reads them when
  // it is called.
  manager.SignRenderer = scenery->Find("Signs")->Get<MeshRenderer>();
  manager.BoardTexts = {text};
  manager.ReverseGateFrame();
  const auto reversed = Assets::Get<Material>(EnvironmentEffectsManager::REVERSE_GATE_MATERIAL);
  EXPECT_EQ(scenery->Find("Gate")->Get<MeshRenderer>()->SharedMaterial(), reversed);
  EXPECT_EQ(scenery->Find("Signs")->Get<MeshRenderer>()->SharedMaterial(), reversed);
  // The mirrored scale has to be set and not toggled: turning the sign of x at each call would
  // give -1 and then 1 again.
  manager.ReverseGateFrame();
  EXPECT_EQ(text->LocalScale(), Vec3(-1, 1, 1)) << "a second call leaves them mirrored once";
}

constexpr std::string_view BOARDS = R"({
  "children": {
    "BoardA": { "children": { "Frame": { "children": { "Text": { "WorldLabel": { "text": "" } } } } } },
    "BoardB": { "children": { "Frame": { "children": { "Text": { "WorldLabel": { "text": "" } } } } } }
  }
})";

TEST_F(RaceEnvironment, ChampionshipBoardsNameTheHostCountryAndOtherRacesHaveNone) {
  const auto flag = std::make_shared<Material>();
  // Builds both boards under an inactive root, so the helper wakes only once its labels and flag
  // material are set. Region and mission must be chosen before each call.
  auto makeBoards = [&] {
    const Ref<Object> boards = Make(BOARDS);
    boards->SetActive(false);
    const auto helper = boards->Add<AdBoardHelper>();
    helper->TextMeshes = {boards->FindBelow("BoardA/Frame/Text")->Get<WorldLabel>(),
                          boards->FindBelow("BoardB/Frame/Text")->Get<WorldLabel>()};
    helper->FlagMaterials = {flag};
    boards->SetActive(true);
    return boards;
  };

  // Region 4 selects France, which the test follows through three results: the text key, the label
  // on both boards and the flag's texture.
  RegionDataManager::Instance->CUR_REGION = 4;
  Race(Weather::CLEAR, RaceType::Surface::DIRT, "championship");
  const Ref<Object> championship = makeBoards();
  EXPECT_EQ(AdBoardHelper::ChampionshipKey(4), "championshipfrance");
  for (const char* board : {"BoardA/Frame/Text", "BoardB/Frame/Text"}) {
    EXPECT_EQ(championship->FindBelow(board)->Get<WorldLabel>()->Text(),
              iLoc::T("championshipfrance").ToString());
  }
  EXPECT_EQ(flag->mainTexture, Assets::Get<Texture>("UI/countries/France"));

  Race(Weather::CLEAR, RaceType::Surface::DIRT, "circuit");
  const Ref<Object> circuit = makeBoards();
  // The boards are looked for after a frame has passed. The root stays, so Find can still be asked
  // for the children that should be gone.
  RunFrames(1);
  EXPECT_FALSE(circuit->Find("BoardA"));
  EXPECT_FALSE(circuit->Find("BoardB"));
}

}  // namespace
