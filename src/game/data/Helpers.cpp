/*
 * Gathers small shared services: number parsing, region unlocking, texture lookup, race wording,
 * camera zoom and a bounded picture cache. The text parsers share one template that answers an
 * empty optional on failure, and the callers choose the fallback. The picture cache lives in the
 * instance that Awake publishes; the zoom routines end at once while that instance is not set.
 */
#include "game/data/Helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "game/data/career/RaceType.h"
#include "game/data/career/RegionDataManager.h"
#include "game/foundation/assets/AssetLoader.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/hybrids/HybridTextureManager.h"

PLAIN_COMPONENT(Helpers);

namespace {

constexpr float ZoomDegreesPerFrame = 0.04f;
constexpr size_t MaxCachedPictures = 151;

// The whole text must be one number that fits the type: " 12 " gives 12, while "12px", an empty
// text or, for an int, "1.5" gives nothing.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars accepts no leading plus, so one is dropped. Before a minus it stays, which makes
  // "+-5" fail instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // For floats, from_chars also reads "inf" and "nan"; the finite test turns those away.
  if (stop != end || error != std::errc() || !std::isfinite(number)) return std::nullopt;
  return number;
}

// The sign of the step gives the direction. From 60 to 50 with -0.04 the product is 0.4, so the
// loop runs until the target is reached or just passed; a target on the other side ends it at
// once.
Routine Zoom(float targetFov, float step) {
  if (!Helpers::instance) co_return;
  const Ref<Camera> camera = Camera::Main();
  while (camera && (targetFov - camera->fieldOfView) * step > 0) {
    co_await EndOfFrame();
    // The camera may have gone while the routine waited for the frame.
    if (camera) camera->fieldOfView += step;
  }
}

}  // namespace

void Helpers::Awake() { instance = this; }

int Helpers::IntFromString(std::string_view s) { return Parse<int>(s).value_or(0); }

float Helpers::FloatFromString(std::string_view s) { return Parse<float>(s).value_or(0); }

std::optional<int> Helpers::TryParseInt(std::string_view s) { return Parse<int>(s); }

int Helpers::SafeInt(std::string_view str, int defaultInt) {
  const std::optional<int> number = TryParseInt(str);
  if (!number) Logger::Error(fmt::format("Failed to parse {}", str));
  return number.value_or(defaultInt);
}

int Helpers::SaturatedInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Clamping leaves NaN as it is, and casting that to an int is undefined.
  if (std::isnan(value)) return 0;
  // The clamp comes before the cast: 3e9 becomes 2147483647, and -2.7 becomes -2.
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// RegionDataManager must exist before this is called.
void Helpers::CheckForRegionUnlock() {
  RegionDataManager& regions = *RegionDataManager::Instance;
  const int current = regions.CUR_REGION;
  const int next = RegionDataManager::RegionAfter(current);
  if (current < next && regions.IsRegionDefeated(current)) regions.SetRegionLockStatus(next, false);
}

std::shared_ptr<Texture> Helpers::GetTexture(std::string_view folder, std::string_view fileName) {
  std::shared_ptr<Texture> texture;
  // The coats of custom hybrids are made while the game runs; they come before that folder's files.
  if (!fileName.empty() && folder == "Horse_Hybrid" && HybridTextureManager::Instance) {
    texture = HybridTextureManager::Instance->GetHybridTexture(fileName);
  }
  // Also reached when the hybrid manager has no such coat. An empty name skips both sources and
  // ends in the warning.
  if (!texture && !fileName.empty()) {
    texture = WDCore::AssetLoader::Load<Texture>(
        fmt::format("HorseTextures/{}/{}", folder, Trim(fileName)));
  }
  if (!texture) Logger::Warning(fmt::format("Never found texture {} in {}", fileName, folder));
  return texture;
}

LocalizedString Helpers::GetRaceNameFromType(std::string_view raceType) {
  return iLoc::T(raceType == RaceType::RACE_FTUE ? "Beginner Sprint" : raceType);
}

LocalizedString Helpers::GetRaceStartResultString(RaceStartResult startResult) {
  switch (startResult) {
    case RaceStartResult::OKAY:
      return iLoc::T("StartResult_OKAY");
    case RaceStartResult::GREAT:
      return iLoc::T("StartResult_GREAT");
    case RaceStartResult::PERFECT:
      return iLoc::T("StartResult_PERFECT");
    default:
      return iLoc::T("StartResult_GOOD");
  }
}

// The line brings its own line break, so that several results can simply be joined.
std::string Helpers::CheckAttr(float f, std::string_view name) {
  return f > 0 ? fmt::format("+{} {}\n", f, name) : "";
}

Routine Helpers::SmoothZoomIn(float targetFov) { return Zoom(targetFov, -ZoomDegreesPerFrame); }

Routine Helpers::SmoothZoomOut(float targetFov) { return Zoom(targetFov, ZoomDegreesPerFrame); }

void Helpers::SetGameObjVis(const AnyObject& go, bool visibility) {
  for (const auto& child : go->Children()) child->SetActive(visibility);
}

// The map and the list of keys grow together, and a key that is found returns early, so it is not
// listed twice. Being found does not renew a picture's age: the first one added is the first to
// go.
std::shared_ptr<Texture> Helpers::AddTextureToPictureCache(const std::string& key,
                                                           std::shared_ptr<Texture> tex) {
  if (const auto found = ProfilePictureCache.find(key); found != ProfilePictureCache.end())
    return found->second;
  // Someone else's picture may be as large as the fetch allows, and is drawn small: what is kept
  // is halved down to the side it is drawn at.
  if (tex && std::max(tex->Size().x, tex->Size().y) > MaxCachedPictureSide) {
    Image image = tex->Pixels();
    // Halving can end well below the limit of 128: a longer side of 500 goes to 250 and then 125,
    // but 260 goes to 130 and then 65.
    while (std::max(image.Width(), image.Height()) > MaxCachedPictureSide)
      image = Texture::Halved(image);
    tex = std::make_shared<Texture>(std::move(image), tex->Name());
  }
  ProfilePictureCache.emplace(key, tex);
  _pictureKeysByAge.push_back(key);
  // Checked after adding, so the 152nd key pushes out the oldest.
  if (_pictureKeysByAge.size() > MaxCachedPictures) {
    ProfilePictureCache.erase(_pictureKeysByAge.front());
    _pictureKeysByAge.pop_front();
  }
  return tex;
}
