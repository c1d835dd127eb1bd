// What screens, scenes and the race hand to each other, and the small lookups that they share. One
// lives for the whole run; nothing in it is saved.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/ranges.h>

#include "engine/render/Texture.h"
#include "game/Engine.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/localisation/LocalizedString.h"

class Helpers : public Component {
 public:
  enum class RaceStartResult { OKAY, GOOD, GREAT, PERFECT };

  struct SecondSpans {
    static constexpr int MINUTE = 60;
    static constexpr int HOUR = 60 * MINUTE;
    static constexpr int ONE_DAY = 24 * HOUR;
    static constexpr int TWO_DAYS = 2 * ONE_DAY;
    static constexpr int THREE_DAYS = 3 * ONE_DAY;
    static constexpr int SEVEN_DAYS = 7 * ONE_DAY;
    static constexpr int FOURTEEN_DAYS = 14 * ONE_DAY;
    static constexpr int TWENTYONE_DAYS = 21 * ONE_DAY;
    static constexpr int THIRTY_DAYS = 29 * ONE_DAY;  // The start of the thirtieth day.
  };

  static constexpr std::string_view ATTR1 = "Speed";
  static constexpr std::string_view ATTR2 = "Acceleration";
  static constexpr std::string_view ATTR3 = "Stamina";
  static constexpr std::string_view ATTR4 = "Finish";
  static constexpr std::string_view ATTR5 = "Form";
  static constexpr std::string_view IconHorseshoesSpriteName = "HorshoeColorIcon";
  static constexpr std::string_view IconCashSpriteName = "HorseBucksColorIcon";
  static constexpr std::string_view IconSeasonalSpriteName = "TokenIcon";

  static inline Ref<Helpers> instance;

  // 0 for whatever is not a number that fits. Blanks around it do no harm.
  static int IntFromString(std::string_view s);
  static float FloatFromString(std::string_view s);
  // Cut toward zero and held within what an int can be; 0 for what is not a number.
  static int SaturatedInt(double value);
  static std::optional<int> TryParseInt(std::string_view s);
  // Logs an error when it has to fall back on the default.
  static int SafeInt(std::string_view str, int defaultInt);

  // Unlocks the next region if the current one is defeated, and announces it each time.
  static void CheckForRegionUnlock();

  // From under "HorseTextures". Null, with a warning, when there is none.
  static std::shared_ptr<Texture> GetTexture(std::string_view folder, std::string_view fileName);

  // The tints of a horse's head icon, and the coats and silks that have art of their own there.
  static Color GetColorFromJockeyColor(std::string_view textureName);
  static Pixel GetColorFromHorseColor(std::string_view textureName);
  static bool GetIsSpecialHorseTexture(std::string_view textureName);
  static bool GetIsPremiumSpecialHorseTexture(std::string_view textureName);
  static bool GetIsSpecialMaskTexture(std::string_view textureName);
  // Empty for silks of no country.
  static std::string_view GetCountrySpriteFromJockeyColor(std::string_view textureName);

  static LocalizedString GetRaceNameFromType(std::string_view raceType);
  static LocalizedString GetRaceStartResultString(RaceStartResult startResult);
  // A line such as "+2.5 Speed", or nothing when there is no gain.
  static std::string CheckAttr(float f, std::string_view name);

  template <class Array>
  static Array& ShuffleArray(Array& origArray) {
    Logger::Debug(fmt::format("{{{},}}", fmt::join(origArray, ",")));
    const int count = static_cast<int>(std::size(origArray));
    for (int i = 0; i < count; ++i) std::swap(origArray[i], origArray[Random::Range(i, count)]);
    Logger::Debug(fmt::format("{{{},}}", fmt::join(origArray, ",")));
    return origArray;
  }

  // Of the main camera.
  static Routine SmoothZoomIn(float targetFov);
  static Routine SmoothZoomOut(float targetFov);
  // Shows or hides the object's children.
  static void SetGameObjVis(const AnyObject& go, bool visibility);

  // A key that is there keeps its picture. The oldest picture goes when the cache is full. A
  // picture larger than MaxCachedPictureSide is kept scaled down; answers the one kept.
  static constexpr int MaxCachedPictureSide = 128;
  std::shared_ptr<Texture> AddTextureToPictureCache(const std::string& key,
                                                    std::shared_ptr<Texture> tex);

  // These four are emptied by whoever acts on them.
  std::string SCENE_TO_LOAD;
  std::string FORCE_SCREEN_LOAD;  // Opens once the main scene is back.
  std::string lastRequirement;    // The attribute for which the upgrades screen is wanted.
  std::string upgradeDeepLink;    // The upgrade that it is to show.

  bool ALLOW_UPGRADE_PROMPTS = true;
  bool ALLOW_BREEDING_PROMPTS = true;
  bool BOOT_PROMPT = true;
  bool QUEUE_INTERSTITIAL = false;
  bool QUEUE_RATE_POPUP = false;
  bool QUEUE_INVITE_FRIENDS = false;
  bool QUEUE_CUP_WIN = false;
  bool IS_DEBUG_RACE = false;
  bool IsInRace = false;
  RaceStartResult _raceStartResult = RaceStartResult::OKAY;
  std::map<std::string, std::shared_ptr<Texture>> ProfilePictureCache;  // By address.

 private:
  void Awake() override;

  std::deque<std::string> _pictureKeysByAge;
};
