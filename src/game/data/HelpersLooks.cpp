// What Helpers knows of each coat and each set of silks.
#include <algorithm>

#include "game/data/Helpers.h"

namespace {

// An empty flag marks silks of no country; both the flag lookup and the mask test rely on that.
struct Silks {
  std::string_view name;
  Color color;
  std::string_view flag = {};
};

constexpr Color Navy{0.008f, 0.067f, 0.522f};
constexpr Color Orange{0.933f, 0.427f, 0};
constexpr Color Crimson{0.647f, 0.082f, 0.082f};

// The flag is a sprite name of its own and need not match the end of the silks' name:
// "Shirt_UnitedArabEmirates" has "UAE".
constexpr Silks AllSilks[] = {
    {"Shirt_BlackYellow", {0.149f, 0.149f, 0.149f}},
    {"Shirt_BlueYellow", Navy},
    {"Shirt_GreenRed", {0.106f, 0.271f, 0.118f}},
    {"Shirt_OrangeWhite", Orange},
    {"Shirt_PinkWhite", {1, 0.01f, 0.733f}},
    {"Shirt_PurpleWhite", {0.2f, 0.035f, 0.337f}},
    {"Shirt_RedWhite", Crimson},
    {"Shirt_SkyblueGreen", {0.055f, 0.373f, 0.486f}},
    {"Shirt_Australia", Navy, "Australia"},
    {"Shirt_Canada", Crimson, "Canada"},
    {"Shirt_France", Navy, "France"},
    {"Shirt_Germany", Crimson, "Germany"},
    {"Shirt_HongKong", Crimson, "HongKong"},
    {"Shirt_Ireland", Orange, "Ireland"},
    {"Shirt_Japan", Crimson, "Japan"},
    {"Shirt_UnitedArabEmirates", Crimson, "UAE"},
    {"Shirt_UnitedKingdom", Navy, "UK"},
    {"Shirt_USA", Navy, "USA"},
};

// Channels are bytes from 0 to 255, unlike the 0 to 1 fractions of the silks.
struct Coat {
  std::string_view name;
  int red, green, blue;
};

// Kept out of the table because it is the fallback: "Horse_Black" gets its colour by not being
// found there, as does any other unlisted name.
constexpr Coat BlackCoat{"Horse_Black", 28, 27, 34};

constexpr Coat PlainCoats[] = {
    {"Horse_White", 208, 202, 197},     {"Horse_Gray", 163, 154, 145},
    {"Horse_GrayMedium", 106, 100, 94}, {"Horse_GrayDark", 60, 56, 52},
    {"Horse_GrayCombo1", 90, 88, 88},   {"Horse_GrayCombo2", 90, 88, 88},
    {"Horse_Slate", 63, 66, 71},        {"Horse_TanLight", 177, 139, 102},
    {"Horse_TanMedium", 171, 117, 86},  {"Horse_TanDark", 147, 93, 70},
    {"Horse_BrownLight", 141, 84, 62},  {"Horse_BrownMedium", 98, 48, 34},
    {"Horse_BrownDark", 49, 23, 17},    {"Horse_Brown", 74, 29, 17},
    {"Horse_BrownCombo1", 52, 26, 20},  {"Horse_BrownCombo2", 65, 35, 25},
    {"Horse_BrownCombo3", 80, 46, 33},  {"Horse_BrownCombo4", 102, 74, 55},
    {"Horse_BrownCombo5", 58, 27, 19},
};

constexpr std::string_view SpecialCoats[] = {
    "Horse_Zebra_White", "Horse_Zebra_Brown", "Horse_Zebra_Panda", "Horse_Okapi",
    "Horse_Cow_Brown",   "Horse_Cow_Black",   "Horse_Tiger",       "Horse_Spotted",
};

constexpr std::string_view PremiumPrefix = "Horse_Premium_";
// Stored without the prefix, which the lookup cuts off before comparing.
constexpr std::string_view PremiumPatterns[] = {
    "Alligator",       "Bengal",          "BlackSnakeskin", "BlackWhiteSpots", "BrownBlackOdd",
    "BrownSpots",      "BrownWhite",      "Camo",           "CamoSliced",      "CamoSnow",
    "CamoSnowTop",     "Cheetah",         "FunkyZebra",     "Giraffe",         "GrayBackSpots",
    "GrayWhiteSliced", "GrayWhiteSpots",  "Hairy",          "Heart",           "Jewels",
    "Khaleesi",        "LeopardSmall",    "RainbowZebra",   "Rhino",           "Snakeskin",
    "SnowLeopard",     "Spatter",         "Suits",          "TigerTop",        "Watercolor",
    "WhiteCamo",       "ZebraWatercolor",
};

// Compares whole names, case included. The entry is returned by value because the fallback may be
// a temporary, as it is for silks, and a reference to it would dangle.
template <class Entry, size_t Count>
Entry Named(std::string_view name, const Entry (&table)[Count], const Entry& fallback) {
  const auto found = std::ranges::find(table, name, &Entry::name);
  return found == std::end(table) ? fallback : *found;
}

// Unknown silks come back black and without a flag.
Silks SilksNamed(std::string_view name) { return Named(name, AllSilks, {name, Colors::Black}); }

}  // namespace

Color Helpers::GetColorFromJockeyColor(std::string_view textureName) {
  return SilksNamed(textureName).color;
}

// The view stays valid after the temporary entry is gone, since it points to a string literal or
// is empty.
std::string_view Helpers::GetCountrySpriteFromJockeyColor(std::string_view textureName) {
  return SilksNamed(textureName).flag;
}

bool Helpers::GetIsSpecialMaskTexture(std::string_view textureName) {
  return !SilksNamed(textureName).flag.empty();
}

// "Horse_Slate" gives 63, 66, 71. A patterned coat such as "Horse_Tiger" is not in the plain table
// and gives the black coat's 28, 27, 34.
Pixel Helpers::GetColorFromHorseColor(std::string_view textureName) {
  const Coat coat = Named(textureName, PlainCoats, BlackCoat);
  return Color::FromBytes(coat.red, coat.green, coat.blue).ToPixel();
}

// Premium coats are not counted here; they have their own test, and no name passes both.
bool Helpers::GetIsSpecialHorseTexture(std::string_view textureName) {
  return std::ranges::count(SpecialCoats, textureName) > 0;
}

// The prefix test must come first, as substr throws when the name is shorter than the prefix.
// "Horse_Premium_Camo" leaves "Camo" and passes; "Horse_Premium_" alone leaves an empty pattern,
// which is not listed.
bool Helpers::GetIsPremiumSpecialHorseTexture(std::string_view textureName) {
  return textureName.starts_with(PremiumPrefix) &&
         std::ranges::count(PremiumPatterns, textureName.substr(PremiumPrefix.size())) > 0;
}
