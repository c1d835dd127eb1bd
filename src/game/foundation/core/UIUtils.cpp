/*
 * Gathers helpers for screens: button tweens, region colours, the saving a price offers, and
 * checks and formats for short texts. The saving is worked out in a chain: the goods are valued in
 * dollars at the runtime exchange rates, that value is compared with the price, and the percentage
 * is written for the player's locale. WDRuntime::Instance must exist before goods are valued. The
 * slide tween shares one stored callback between calls; the other helpers keep no state here.
 */
#include "game/foundation/core/UIUtils.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <unicode/uchar.h>

#include "engine/text/Unicode.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/OwnedAction.h"

namespace UIUtils {
namespace {

// SlideDown fills this one slot, and the end of a slide empties it.
OwnedAction callbackFunction;

}  // namespace

Tween PunchScale(const AnyObject& btn, Vec3 amount, float time, Owner owner,
                 std::function<void()> callback) {
  constexpr float NoAmount = 1e-10f;
  constexpr Vec3 UsualAmount{0.15f};
  // A zero vector stands for the usual punch; the test is on the squared length.
  const Tweens::Punch punch{glm::dot(amount, amount) < NoAmount ? UsualAmount : amount};
  return Tweens::PunchScale(btn, punch, time).OnComplete(std::move(owner), std::move(callback));
}

void SlideDown(const AnyObject& btn, float time, Owner owner, std::function<void()> callback) {
  constexpr float BelowTheScreen = -1000;
  if (callback) callbackFunction = {std::move(owner), std::move(callback)};
  Tweens::MoveLocalY(btn, BelowTheScreen, time).OnComplete(btn, [] {
    // The slot is emptied before the call, so a callback can start another slide with a callback
    // of its own. An empty slot does nothing.
    std::exchange(callbackFunction, {})();
  });
}

Color GetColorForRegion(int curRegion) {
  constexpr std::array Career{Color::FromBytes(206, 80, 45), Color::FromBytes(53, 117, 152),
                              Color::FromBytes(188, 104, 6), Color::FromBytes(39, 133, 82),
                              Color::FromBytes(77, 55, 103)};
  constexpr int LastRegion = 10;
  constexpr int SeasonRegion = 101;
  if (curRegion == SeasonRegion) return Color::FromBytes(41, 140, 44);
  // Five colours serve ten regions: region 7 gives (7 - 1) % 5 = 1, the same as region 2. Numbers
  // outside the range get the first colour.
  return curRegion >= 1 && curRegion <= LastRegion ? Career[(curRegion - 1) % Career.size()]
                                                   : Career.front();
}

Color GetSpriteColorFromRGB(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }

float GetExpectedCostFromExchange(int amtPremium, int amtCash, int costUsd) {
  // With no goods to value, the price itself is the value, so no discount results.
  if (amtPremium <= 0 && amtCash <= 0) return static_cast<float>(costUsd);
  const WDRuntimeVars& rates = WDRuntime::Instance->Variables;
  const auto worth = [](int amount, float rate) {
    return amount > 0 ? static_cast<float>(amount) / rate : 0;
  };
  return worth(amtPremium, rates.exchangeRateHorsehoesPerDollar) +
         worth(amtCash, rates.exchangeRateCashPerDollar);
}

float GetDiscountPct(int amtPremium, int amtCash, int costUsd) {
  constexpr float SmallestSaving = 0.05f;
  const float value = GetExpectedCostFromExchange(amtPremium, amtCash, costUsd);
  const auto cost = static_cast<float>(costUsd);
  // The saving is a share of the value, not of the price: goods worth 10 for 8 pass the threshold
  // of 8.4 and give 20. Goods worth 10.4 for 10 stay under 10.5 and give 0.
  return value > cost * SmallestSaving + cost ? (value - cost) / value * 100 : 0;
}

std::string GetDiscountString(int amtPremium, int amtCash, int costUsd) {
  const float percent = GetDiscountPct(amtPremium, amtCash, costUsd);
  // "P0" multiplies by 100 itself, so it needs the share: 20 goes in as 0.2.
  return percent > 0 ? NumberFormat::Format(percent / 100, "P0") : "";
}

// An empty text counts as invalid too, since all_of is true for no characters.
bool IsValidString(std::string_view s) {
  const std::u32string codes = Unicode::Decode(s);
  return !std::all_of(codes.begin(), codes.end(),
                      [](char32_t code) { return u_isUWhiteSpace(static_cast<UChar32>(code)); });
}

std::string GenerateGuestUsername() {
  constexpr int Digits = 6;
  std::string name = "Guest";
  // Digits are drawn singly, so leading zeros stay and the name has a fixed length. Nothing here
  // checks whether it is taken.
  for (int i = 0; i < Digits; ++i) name += std::to_string(Random::Range(0, 10));
  return name;
}

std::string GetRaceTimeString(float toConvert) {
  // Each part is floored because the format would round, turning 59.7 seconds into 60; 83.5 gives
  // "01:23:500".
  return fmt::format("{:02.0f}:{:02.0f}:{:03.0f}", std::floor(toConvert / 60),
                     std::floor(std::fmod(toConvert, 60.f)),
                     std::floor(std::fmod(toConvert * 1000, 1000.f)));
}

bool IsStringArabic(std::string_view checkStr) {
  const std::u32string codes = Unicode::Decode(checkStr);
  // One letter from alef to alef maksura is enough; Arabic digits and the Arabic comma lie outside
  // this range.
  return std::any_of(codes.begin(), codes.end(),
                     [](char32_t code) { return code >= U'\u0627' && code <= U'\u0649'; });
}

}  // namespace UIUtils
