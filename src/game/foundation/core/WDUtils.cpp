/*
 * Sets positions and layers on scene objects, maps and rounds numbers, and turns colours and
 * dictionaries from one form into another. The functions keep no changing state of their own, so
 * they can be called in any order. A layer's name is looked up before the walk over the children
 * begins, so an unknown one throws before an object has changed.
 */
#include "game/foundation/core/WDUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "game/foundation/core/Logger.h"

namespace WDUtils {
namespace {

// The numbers are those that the prefabs use.
int LayerNamed(std::string_view name) {
  static const std::map<std::string_view, int> layers{{"Default", 0}, {"WinnersCircle", 8}};
  const auto found = layers.find(name);
  if (found == layers.end())
    throw std::invalid_argument(fmt::format("there is no layer \"{}\"", name));
  return found->second;
}

// The object itself changes even when it is switched off. A child that is switched off ends the
// walk there, so active objects below it keep their layer too.
void ChangeLayer(Object& object, int layer) {
  object.SetLayer(layer);
  for (const auto& child : object.Children()) {
    if (child->IsActive()) ChangeLayer(*child, layer);
  }
}

}  // namespace

void SetLocalPosX(const AnyObject& trans, float xPos) { trans->SetLocalX(xPos); }

void SetLocalPosZ(const AnyObject& trans, float zPos) {
  // Taking x and y from the present position leaves them as they were.
  trans->SetLocalPosition({Vec2(trans->LocalPosition()), zPos});
}

void ResetToZero(const AnyObject& transform) {
  transform->SetLocalPosition(Vec3(0));
  transform->SetLocalScale(1);
  transform->SetLocalRotation(NoRotation);
}

void ChangeLayerOnObjectAndChildren(const AnyObject& object, std::string_view layerName) {
  ChangeLayer(*object, LayerNamed(layerName));
}

float MapRange(float srcVal, float srcMin, float srcMax, float tgtMin, float tgtMax, bool clamp) {
  if (clamp) srcVal = std::min(std::max(srcVal, srcMin), srcMax);
  // The source's ends must differ, as their difference is the divisor. 5 in 0 to 10, mapped to 100
  // to 0, gives 100 + (0 - 100) * 5 / 10 = 50.
  const float mapped = tgtMin + (tgtMax - tgtMin) * (srcVal - srcMin) / (srcMax - srcMin);
  // Rounding could carry the result just past an end. The ends are sorted first because std::clamp
  // needs the lower one before the higher, and the target may fall.
  return clamp ? std::clamp(mapped, std::min(tgtMin, tgtMax), std::max(tgtMin, tgtMax)) : mapped;
}

void SetTimeScale(float newScale) { Time::SetScale(newScale); }

float Round(float value, int digits) {
  // With one digit, 0.25 becomes 2.5, goes to the even 2, and comes back as 0.2.
  const float scale = std::pow(10.f, static_cast<float>(digits));
  return std::nearbyint(value * scale) / scale;
}

bool Contains(std::span<const int> intArray, int value) {
  return std::find(intArray.begin(), intArray.end(), value) != intArray.end();
}

std::string ColorToRGBAString(Color color) {
  return fmt::format("{},{},{},{}", color.r, color.g, color.b, color.a);
}

Color StringToColor(std::string_view colorStr) {
  const auto parts = Split(colorStr, ',');
  // "0.2,x,0.4,1" gives 0.2, 1, 1, 1: the loop stops at the x, and what it has not reached stays
  // 1.
  Vec4 color(1);
  for (int i = 0; parts.size() == 4 && i < 4; ++i) {
    const std::string_view text = Trim(parts[i]);
    float value = 0;
    // from_chars takes no leading white space, hence the Trim. It also stops quietly at the first
    // odd character, so `end` must be compared to refuse "0.5f".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Other players' tints come from outside, and may say "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
      Logger::Warning("A colour's text holds something that is not a number.");
      break;
    }
    color[i] = value;
  }
  return Color::FromVec4(color);
}

Dictionary CombineDictionaries(std::initializer_list<const Dictionary*> dictionaries) {
  Dictionary combined;
  for (const Dictionary* dictionary : dictionaries) {
    if (!dictionary) continue;
    for (const auto& [key, value] : *dictionary) {
      // Emptiness is tested first, so an empty value does not claim its key: a later dictionary
      // may still fill it without an error.
      if (value.has_value() && !combined.emplace(key, value).second)
        Logger::Error(key + " already exists in dictionary");
    }
  }
  return combined;
}

}  // namespace WDUtils
