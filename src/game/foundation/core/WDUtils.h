// Small helpers for transforms, ranges, rounding and limits.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "game/Engine.h"

namespace WDUtils {

void SetLocalPosX(const AnyObject& trans, float xPos);
void SetLocalPosZ(const AnyObject& trans, float zPos);
void ResetToZero(const AnyObject& transform);
// What is switched off under the object keeps its layer. An unknown name throws.
void ChangeLayerOnObjectAndChildren(const AnyObject& object, std::string_view layerName);

// The target range may fall.
float MapRange(float srcVal, float srcMin, float srcMax, float tgtMin, float tgtMax, bool clamp);
// The fixed step follows it.
void SetTimeScale(float newScale);
// Halves go to the even neighbour.
float Round(float value, int digits);
bool Contains(std::span<const int> intArray, int value);

// "1,0.5,0.25,1", as a hybrid's tint is saved and sent.
std::string ColorToRGBAString(Color color);
// White unless the text has four parts; from the first part that is no number on, they are 1.
Color StringToColor(std::string_view colorStr);

// The wallet's limits.
constexpr int MaxINT() { return 2'147'483'646; }
constexpr uint32_t MaxUINT() { return 4'294'967'295; }

// Of two equal keys the first stays, and an error is logged. Empty values are left out.
using Dictionary = std::map<std::string, std::any>;
Dictionary CombineDictionaries(std::initializer_list<const Dictionary*> dictionaries);

}  // namespace WDUtils
