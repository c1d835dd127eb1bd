/*
 * Dresses the winners' circle around the player's horse. PutUserHorseInWinnersCircle switches the
 * sound, makes and dresses the horse, feeds the video boards, decorates for the active mission and
 * only then shows the container. Seasonal races take flowers, blanket, confetti and trophy from
 * the event's graphic, while major races get white confetti and one fixed trophy. The horse and
 * trophy are remembered so that a later call replaces them, and OnDestroy gives the music and the
 * engine's view back.
 */
#include "game/stable/cutscenes/WinnersCircleHelper.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Picture.h"
#include "game/career/season/TimedSeasonManager.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RaceType.h"
#include "game/data/player/UserDataManager.h"
#include "game/foundation/assets/AssetLoader.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/WDUtils.h"
#include "game/stable/dressing/HorseBlanketAnimHelper.h"
#include "game/stable/dressing/HorseTextureHelper.h"
#include "game/ui/ScreenManager.h"

namespace {

Wendrel::Logger logger("WinnersCircleHelper");

using Graphic = SpecialEventGraphic::EVENT_GRAPHIC;

constexpr std::string_view FlowerFolder = "Environment/Flowers/";
constexpr std::string_view BlanketFolder = "Environment/Blankets/";
constexpr std::string_view TrophyFolder = "Prefabs/Trophies/";
constexpr std::string_view MajorTrophy = "Trophy_Major_Prefab";
constexpr std::string_view HorseParticles = "HorseParticles";

// These names are parts of asset paths, shared by the flowers and the blankets, so changing one
// means renaming the textures in both folders.
std::string_view GraphicName(Graphic graphic) {
  switch (graphic) {
    case Graphic::ROSES:
      return "roses";
    case Graphic::BLACK_EYED_SUSANS:
      return "black_eyed_susans";
    case Graphic::CARNATIONS:
      return "carnations";
    case Graphic::BREEDERS:
      return "breeders";
    case Graphic::HOLIDAY:
      return "holiday";
    case Graphic::NONE:
      break;
  }
  return "none";
}

std::shared_ptr<Texture> LoadTexture(const std::string& path) {
  return WDCore::AssetLoader::Load<Texture>(path);
}

void SetMainTexture(const Ref<MeshRenderer>& renderer, std::shared_ptr<Texture> texture) {
  // A renderer that is unset or has no material is passed over, since several of the layers and
  // boards are optional.
  if (renderer && renderer->SharedMaterial()) {
    renderer->OwnMaterial().mainTexture = std::move(texture);
  }
}

void SetFlowers(const Ref<MeshRenderer>& layer, const std::string& name) {
  const std::string path = std::string(FlowerFolder) + name;
  if (const auto texture = LoadTexture(path)) return SetMainTexture(layer, texture);
  // A missing texture is only logged, and the layer keeps the one it had.
  logger.Warning("Failed to find flower texture at " + path);
}

}  // namespace

COMPONENT(WinnersCircleHelper) {
  FIELDS(Container, UserHorseLocator, TrophyParent, Confetti, RedColor, YellowColor, WhiteColor);
  OPTIONAL_FIELDS(WinnerCrowdSound, VideoBoards, FlowerTopLayer, FlowerBottomLayer, ArchwayText,
                  DefaultColor);
}

void WinnersCircleHelper::Awake() {
  Instance = this;
  // Hidden until the horse and decorations are in place, so the empty circle is never shown by
  // this class.
  if (Container) Container->SetActive(false);
}

void WinnersCircleHelper::OnDestroy() {
  // The crowd is stopped before the background music comes back, so the two don't overlap.
  if (WinnerCrowdSound) WinnerCrowdSound->Stop();
  if (AudioManager::instance) AudioManager::instance->PlayBackgroundMusic();
  if (ScreenManager::Instance) ScreenManager::Instance->ShowEngineTexture();
}

// Empty means that the event has no trophy of its own; SetSeasonItems then places none.
std::string_view WinnersCircleHelper::TrophyFor(Graphic graphic) {
  switch (graphic) {
    case Graphic::ROSES:
      return "Trophy_Whip_Prefab";
    case Graphic::BLACK_EYED_SUSANS:
      return "Trophy_Saddle_Prefab";
    case Graphic::CARNATIONS:
      return "Trophy_Horse_Prefab";
    default:
      return {};
  }
}

void WinnersCircleHelper::PutUserHorseInWinnersCircle(const std::shared_ptr<Horse>& userHorse) {
  // The crowd follows the music setting: with music off, nothing is stopped and no cheering is
  // played.
  if (AudioManager::IsMusicEnabled()) {
    if (AudioManager::instance) AudioManager::instance->StopBackgroundMusic();
    if (WinnerCrowdSound) WinnerCrowdSound->Play();
  }

  // A repeated call replaces the horse instead of standing a second one in the same place.
  if (_horse) _horse->Destroy();
  _horse = Instantiate(WDCore::AssetLoader::Load<Object>(HorseTemplate), UserHorseLocator);
  if (_horse) {
    if (const auto dressing = _horse->Get<HorseTextureHelper>()) {
      dressing->SetUserHorseTextures(userHorse, false);
    }
    // Zeroed against its parent, so UserHorseLocator alone decides where the horse stands and
    // faces.
    _horse->SetLocalPosition(Vec3(0));
    _horse->SetLocalRotation(NoRotation);
    WDUtils::ChangeLayerOnObjectAndChildren(_horse, Layer);
    // Matches part of a name, so a part called HorseParticlesLeft would be switched off as well.
    _horse->ForEach([](Object& part) {
      if (part.Name().find(HorseParticles) != std::string::npos) part.SetActive(false);
    });
    const auto blankets = _horse->GetAllInChildren<HorseBlanketAnimHelper>(true);
    // Kept for SetSeasonItems, and null when the horse carries no blanket helper.
    _blanketAnimHelper = blankets.empty() ? nullptr : blankets.front();
  } else {
    logger.Error("Couldn't load a horsewithblanket");
  }

  const Ref<Picture> view =
      ScreenManager::Instance ? ScreenManager::Instance->GameRenderTexture : nullptr;
  if (view) {
    // The boards share the texture of the game's own view, so they show the same picture as the
    // screen.
    for (const Ref<MeshRenderer>& board : VideoBoards) SetMainTexture(board, view->GetTexture());
  }

  // Must follow the making of the horse, because the seasonal blanket is laid through the helper
  // found on it.
  SetRaceSpecificItems();
  Container->SetActive(true);
}

void WinnersCircleHelper::SetRaceSpecificItems() {
  const auto& mission =
      UserDataManager::Instance ? UserDataManager::Instance->activeMission : nullptr;
  // Without an active mission the circle keeps the look it was laid out with, as it does for race
  // types other than the two below.
  if (!mission) return;
  if (mission->type == RaceType::RACE_SEASONAL) return SetSeasonItems();
  if (mission->type == RaceType::RACE_MAJOR) {
    SetConfettiColor(WhiteColor);
    PlaceTrophy(MajorTrophy);
  }
}

void WinnersCircleHelper::SetSeasonItems() {
  const Graphic graphic = TimedSeasonManager::GetEventEnumForSeason(-1);
  // For ROSES this leads to Environment/Flowers/rosesbase and rosestop, and to
  // Environment/Blankets/roses.
  const std::string name(GraphicName(graphic));
  SetFlowers(FlowerBottomLayer, name + "base");
  SetFlowers(FlowerTopLayer, name + "top");
  if (_blanketAnimHelper) {
    _blanketAnimHelper->Show(LoadTexture(std::string(BlanketFolder) + name));
  }
  switch (graphic) {
    case Graphic::ROSES:
      SetConfettiColor(RedColor);
      break;
    case Graphic::BLACK_EYED_SUSANS:
      SetConfettiColor(YellowColor);
      break;
    case Graphic::CARNATIONS:
      SetConfettiColor(WhiteColor);
      break;
    // BREEDERS, HOLIDAY and NONE leave the confetti in its present colours.
    default:
      break;
  }
  if (const std::string_view trophy = TrophyFor(graphic); !trophy.empty()) PlaceTrophy(trophy);
}

void WinnersCircleHelper::SetConfettiColor(Color color) {
  // Replaces the whole list, so every earlier colour is gone.
  if (Confetti) Confetti->colors = {color};
}

void WinnersCircleHelper::PlaceTrophy(std::string_view name) {
  // Only one trophy stands at a time; the old one goes even if the new one then fails to load.
  if (_trophy) _trophy->Destroy();
  _trophy =
      Instantiate(WDCore::AssetLoader::Load<Object>(std::string(TrophyFolder) + std::string(name)),
                  TrophyParent);
  if (!_trophy) return;
  WDUtils::ResetToZero(_trophy);
  // Applied to the children too, and with the same Layer as the horse, so that both are treated
  // alike.
  WDUtils::ChangeLayerOnObjectAndChildren(_trophy, Layer);
}
