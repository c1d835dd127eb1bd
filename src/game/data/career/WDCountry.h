// The country in which each region's championship is held.
#pragma once

#include <string_view>

enum class CountryEnum {
  UnitedKingdom,
  Ireland,
  France,
  HongKong,
  Japan,
  Canada,
  Australia,
  UnitedArabEmirates,
  USA,
  Germany,
};

class WDCountry {
 public:
  static constexpr int NoRegion = 999;

  // As the enumerator is written, which is also the key of its name among the texts.
  static std::string_view NameOf(CountryEnum country);
  // Its flag.
  static std::string_view GetSpriteNameFromCountry(CountryEnum country);
  static int GetChampionshipRegionIndex(CountryEnum country);
  // The USA for any number that is not a career region.
  static CountryEnum GetCountryFromRegion(int idx);
};
