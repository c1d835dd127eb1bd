// Small things that many screens share.
#pragma once

#include <functional>
#include <string>

#include "engine/tween/Tween.h"
#include "game/Engine.h"

namespace UIUtils {

inline constexpr float PunchTime = 0.3f;

// No amount means 0.15 on every axis. The callback is dropped with `owner`.
Tween PunchScale(const AnyObject& btn, Vec3 amount = {}, float time = PunchTime, Owner owner = {},
                 std::function<void()> callback = {});
// Off the bottom of the screen. Only the last callback that was given is kept, for whichever slide
// ends first.
void SlideDown(const AnyObject& btn, float time, Owner owner = {},
               std::function<void()> callback = {});

Color GetColorForRegion(int curRegion);
// From 0 to 255 each.
Color GetSpriteColorFromRGB(float r, float g, float b);

// What a bundle's contents would cost at the usual rates, in the unit of its price.
float GetExpectedCostFromExchange(int amtPremium, int amtCash, int costUsd);
// A saving of 5 % or less does not count: it is 0, and has no text.
float GetDiscountPct(int amtPremium, int amtCash, int costUsd);
// The same as the language writes a percentage ("20%", "20 %", "%20"); empty without a saving.
std::string GetDiscountString(int amtPremium, int amtCash, int costUsd);

// It holds something besides white space.
bool IsValidString(std::string_view s);
std::string GenerateGuestUsername();
// 65.5 seconds are "01:05:500".
std::string GetRaceTimeString(float toConvert);
bool IsStringArabic(std::string_view checkStr);

}  // namespace UIUtils
