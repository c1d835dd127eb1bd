/*
 * Awake does all the work once, from the active mission. Outside a championship it destroys the
 * board above each label; in one it writes the translated title on the labels and puts the host
 * country's flag on the shared materials. Both the title key and the flag path come from the
 * current region's country.
 */
#include "game/race/track/AdBoardHelper.h"

#include "engine/base/Strings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RaceType.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/career/WDCountry.h"
#include "game/data/player/UserDataManager.h"
#include "game/foundation/assets/AssetLoader.h"
#include "game/foundation/localisation/iLoc.h"

namespace {

constexpr const char* CHAMPIONSHIP_KEY_PREFIX = "championship";
constexpr const char* FLAG_TEXTURE_FOLDER = "UI/countries/";

// Climbs from the label to its frame and on to the board; null when either level is absent.
Ref<Object> BoardOf(const WorldLabel& text) {
  const Ref<Object> frame = text.GetObject().Parent();
  return frame ? frame->Parent() : nullptr;
}

}  // namespace

COMPONENT(AdBoardHelper) { FIELDS(FlagMaterials, TextMeshes); }

std::string AdBoardHelper::ChampionshipKey(int region) {
  std::string name(WDCountry::NameOf(WDCountry::GetCountryFromRegion(region)));
  // The cast to unsigned char matters because std::tolower is undefined for negative values, which
  // a plain char can hold.
  for (char& letter : name)
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return CHAMPIONSHIP_KEY_PREFIX + name;
}

void AdBoardHelper::Awake() {
  const auto userData = UserDataManager::Instance;
  const std::shared_ptr<Mission> mission = userData ? userData->activeMission : nullptr;
  // With no mission the boards stay as the scene has them.
  if (!mission) return;
  if (mission->type != RaceType::RACE_CHAMPIONSHIP) {
    for (const Ref<WorldLabel>& text : TextMeshes) {
      if (!text) continue;
      if (const Ref<Object> board = BoardOf(*text)) board->Destroy();
    }
    return;
  }
  // Region 1 stands in when there is no region manager.
  const int region = RegionDataManager::Instance ? RegionDataManager::Instance->CUR_REGION : 1;
  const LocalizedString title = iLoc::T(ChampionshipKey(region));
  for (const Ref<WorldLabel>& text : TextMeshes) {
    if (text) text->SetText(title);
  }
  const CountryEnum country = WDCountry::GetCountryFromRegion(region);
  const std::string flagPath =
      FLAG_TEXTURE_FOLDER + std::string(WDCountry::GetSpriteNameFromCountry(country));
  // A flag that fails to load leaves the materials with the texture they had.
  if (const auto flag = WDCore::AssetLoader::Load<Texture>(flagPath)) {
    for (const auto& material : FlagMaterials) {
      if (material) material->mainTexture = flag;
    }
  }
}
