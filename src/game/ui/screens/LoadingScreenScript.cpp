#include "game/ui/screens/LoadingScreenScript.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "engine/text/Font.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WorldLabel.h"
#include "game/career/season/TimedSeasonManager.h"
#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RaceType.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/foundation/assets/AssetLoader.h"
#include "game/foundation/assets/WDSceneManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/race/flow/InGameFlowManager.h"
#include "game/race/horses/HorseController.h"
#include "game/race/horses/HorseManager.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/WDCameraFade.h"
#include "game/ui/hud/HUDScript.h"
#include "platform/Platform.h"

namespace {

// Nothing is read from disk between the gate and the line: the race's HUD is read here.
void ReadWhatTheRaceShows() {
  WDCore::AssetLoader::Load<Object>("Prefabs/" + std::string(Screens::SCREEN_GAMEPLAYHUD));
}

// The fonts' later faces are otherwise read when a character first needs them, which may be in the
// race. Only those that the race's texts need are read: the language's, and the horses' names,
// which may be another player's in another script. A fallback for other scripts is several
// megabytes.
void ReadFacesThatTheRaceNeeds() {
  std::string texts;
  if (iLoc::Instance) {
    if (const auto table = iLoc::Instance->CurLanguageTable()) texts = table->text;
    // Each of its paragraphs opens with a right-to-left mark.
    if (iLoc::Instance->CurLanguage() == iLoc::Language::Arabic) texts += "\u200F";
  }
  if (HorseManager::Instance) {
    for (const Ref<HorseController>& controller : HorseManager::Instance->HorseControllers) {
      if (!controller) continue;
      if (controller->GetHorse()) texts += "\n" + controller->GetHorse()->name();
      // What a horse carries over its head, such as the player's marker, in its own font.
      for (const Ref<WorldLabel>& label :
           controller->GetObject().GetAllInChildren<WorldLabel>(true))
        label->GetLayout();
    }
  }
  if (const auto horse = UserDataManager::Instance ? UserHorseManager::GetActiveHorse() : nullptr)
    texts += "\n" + horse->name();
  for (const std::string& file : Assets::ListFiles("Fonts")) {
    if (!file.ends_with(".json")) continue;
    if (const auto font = Assets::Load<Font>(file.substr(0, file.size() - 5)))
      font->InUse()->ReadFacesFor(texts);
  }
}

Wendrel::Logger logger("LoadingScreenScript");

constexpr std::string_view KnownScenes[] = {"Main", "UI", LoadingScreenScript::RaceSceneName};
constexpr std::string_view FallbackScene = "Main";

bool IsKnownScene(std::string_view name) {
  return std::ranges::find(KnownScenes, name) != std::end(KnownScenes);
}

const Mission* ActiveMission() {
  return UserDataManager::Instance ? UserDataManager::Instance->activeMission.get() : nullptr;
}

SceneLoad LoadAsync(std::string name, LoadMode mode) {
  if (WDSceneManager::instance) return WDSceneManager::instance->LoadSceneAsync(name, mode);
  return Scenes::LoadAsync(std::move(name), mode);
}

}  // namespace

COMPONENT(LoadingScreenScript) {
  OPTIONAL_FIELDS(TitleLabel, TipLabel);
  FIELDS(isLoadingScreenNoImage);
}

std::string_view LoadingScreenScript::TipFamily(const Mission* activeMission) {
  const bool isSeason = activeMission && (activeMission->type == RaceType::RACE_TRAINING ||
                                          activeMission->type == RaceType::RACE_SEASONAL);
  return isSeason ? "raceSeasonLoading" : "loading";
}

bool LoadingScreenScript::LoadsWinnersCircleFirst(const Mission* activeMission,
                                                  std::string_view target) {
  if (!activeMission || target != RaceSceneName) return false;
  if (activeMission->type == RaceType::RACE_MAJOR) {
    const auto major =
        RegionDataManager::Instance
            ? RegionDataManager::Instance->GetCurMajorMission(RegionDataManager::Current)
            : nullptr;
    return major && major->idx == WinnersCircleMajorIndex;
  }
  return activeMission->type == RaceType::RACE_SEASONAL &&
         TimedSeasonManager::IsRaceAMajor(*activeMission);
}

float LoadingScreenScript::MinimumDisplayTime(double loadMilliseconds) {
  return loadMilliseconds > QuickLoadMilliseconds ? SlowLoadWait : QuickLoadWait;
}

void LoadingScreenScript::Awake() {
  if (TipLabel) GetRandomTip();
  if (HUDScript::Instance) HUDScript::Instance->DisableBackButton();
}

void LoadingScreenScript::Start() {
  ScreenManager::OnScreenTransitionIn.Subscribe(this,
                                                &LoadingScreenScript::HandleOnScreenTransitionIn);
}

void LoadingScreenScript::GetRandomTip() {
  platform::Settings& settings = platform::Current().Settings();
  int tip = settings.GetInt(PlayerPrefKeys::LoadingTipIndex, 1);
  if (tip > TipCount || tip < 1) tip = 1;
  logger.Debug(fmt::format("Loading tip {}", tip));

  const std::string_view family = TipFamily(ActiveMission());
  if (TitleLabel) TitleLabel->SetText(iLoc::T(fmt::format("{}{}Title", family, tip)));
  TipLabel->SetText(iLoc::T(fmt::format("{}{}Body", family, tip)));

  const std::string path = fmt::format("Prefabs/{}0{}", family, tip);
  if (const Ref<Object> picture = Instantiate(WDCore::AssetLoader::Load<Object>(path), *this)) {
    WDUtils::ResetToZero(picture);
    settings.SetInt(PlayerPrefKeys::LoadingTipIndex, tip + 1);
  } else {
    logger.Error("Couldnt load load screen: " + path);
  }
  isTextureLoaded = true;
}

// The first arrival is the screen's own, once it has slid into place.
void LoadingScreenScript::HandleOnScreenTransitionIn(std::string_view /*screenName*/) {
  if (std::exchange(_hasStartedLoad, true)) return;
  ScreenManager::OnScreenTransitionIn.Unsubscribe(this);
  Helpers& helpers = *Helpers::instance;
  if (!IsKnownScene(helpers.SCENE_TO_LOAD)) helpers.SCENE_TO_LOAD = FallbackScene;
  StartRoutine(Load());
}

Routine LoadingScreenScript::Load() {
  if (TipLabel) co_await Until([this] { return isTextureLoaded; });

  Helpers& helpers = *Helpers::instance;
  const std::string target = helpers.SCENE_TO_LOAD;
  helpers.IsInRace = target == RaceSceneName;

  const double startedAt = Time::RealNow();
  LoadMode loadMode = LoadMode::Single;
  if (LoadsWinnersCircleFirst(ActiveMission(), target)) {
    loadMode = LoadMode::Additive;
    co_await LoadAsync(std::string(WinnersCircleSceneName), LoadMode::Single);
  }
  co_await LoadAsync(target, loadMode);
  if (helpers.IsInRace) ReadWhatTheRaceShows();
  const double tookMilliseconds = (Time::RealNow() - startedAt) * 1000;
  co_await Seconds(MinimumDisplayTime(tookMilliseconds));
  // Once the field has its horses.
  if (helpers.IsInRace) ReadFacesThatTheRaceNeeds();

  if (helpers.IsInRace) WDCameraFade::DoFadeOut(RaceFadeTime, {this, [this] { StartRace(); }});
  RaiseLoadComplete();
  helpers.SCENE_TO_LOAD.clear();
}

// The race shows now, and the screen stays unseen below it: its pictures would only take memory
// that the race needs. The prefabs that they came from still hold them, but not the GPU's copies.
Routine LoadingScreenScript::LetGoOfPictures() {
  std::vector<std::shared_ptr<Texture>> shown;
  // Whole children, since a picture's own animation may point at it.
  for (const Ref<Object>& child : GetObject().Children()) {
    const auto pictures = child->GetAllInChildren<Picture>(true);
    if (pictures.empty()) continue;
    for (const Ref<Picture>& picture : pictures) shown.push_back(picture->GetTexture());
    child->Destroy();
  }
  // Until the drawing has let go of them too.
  co_await NextFrame();
  co_await NextFrame();
  for (const auto& texture : shown) {
    if (texture) texture->ReleaseGpuCopy();
  }
  shown.clear();
  Assets::ReleaseUnused(/*onlyLarge=*/true);
}

void LoadingScreenScript::StartRace() {
  if (ScreenManager::Instance) {
    ScreenManager::Instance->SetBackgroundVisibility(false, BackgroundManager::Backgrounds::NORMAL);
  }
  if (const Ref<Panel> panel = GetObject().Get<Panel>()) panel->SetAlpha(0);
  StartRoutine(LetGoOfPictures());
  if (!InGameFlowManager::Instance) return logger.Error("The race scene has no flow to start");
  InGameFlowManager::Instance->Initialize();
}
