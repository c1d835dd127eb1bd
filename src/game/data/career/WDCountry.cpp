/*
 * Maps countries to flag sprites and championship regions, and regions back to countries. Both
 * directions search the one Hosts table, while NameOf keeps its own list.
 */
#include "game/data/career/WDCountry.h"

namespace {

struct Host {
  CountryEnum country;
  std::string_view flag;
  int region;
};

// Each of the ten countries and each region from 1 to 10 appears once, so either leads to the
// other. A repeated one would be hidden behind its first row.
constexpr Host Hosts[] = {
    {CountryEnum::USA, "USA", 1},           {CountryEnum::UnitedKingdom, "UK", 2},
    {CountryEnum::Ireland, "Ireland", 3},   {CountryEnum::France, "France", 4},
    {CountryEnum::HongKong, "HongKong", 5}, {CountryEnum::Japan, "Japan", 6},
    {CountryEnum::Canada, "Canada", 7},     {CountryEnum::Australia, "Australia", 8},
    {CountryEnum::Germany, "Germany", 9},   {CountryEnum::UnitedArabEmirates, "UAE", 10},
};

Host HostOf(CountryEnum country) {
  for (const Host& host : Hosts) {
    if (host.country == country) return host;
  }
  // Reached only by a value outside the enumerators, as each of those has a row.
  return {country, "", WDCountry::NoRegion};
}

}  // namespace

std::string_view WDCountry::GetSpriteNameFromCountry(CountryEnum country) {
  return HostOf(country).flag;
}

int WDCountry::GetChampionshipRegionIndex(CountryEnum country) { return HostOf(country).region; }

CountryEnum WDCountry::GetCountryFromRegion(int idx) {
  for (const Host& host : Hosts) {
    if (host.region == idx) return host.country;
  }
  // The special region 101 and NoRegion end up here too.
  return CountryEnum::USA;
}

std::string_view WDCountry::NameOf(CountryEnum country) {
  // Without a default case, compilers can warn when a new enumerator is left out.
  switch (country) {
    case CountryEnum::UnitedKingdom:
      return "UnitedKingdom";
    case CountryEnum::Ireland:
      return "Ireland";
    case CountryEnum::France:
      return "France";
    case CountryEnum::HongKong:
      return "HongKong";
    case CountryEnum::Japan:
      return "Japan";
    case CountryEnum::Canada:
      return "Canada";
    case CountryEnum::Australia:
      return "Australia";
    case CountryEnum::UnitedArabEmirates:
      return "UnitedArabEmirates";
    case CountryEnum::USA:
      return "USA";
    case CountryEnum::Germany:
      return "Germany";
  }
  return "USA";
}
