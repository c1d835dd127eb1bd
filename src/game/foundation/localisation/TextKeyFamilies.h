// The keys that code puts together as it runs, each "{}" standing for what it adds. The bake reads
// the code's strings to learn which texts are asked for, and takes this list as well: a key that is
// built from pieces is found only through its family here, or through a format string such as
// "t{}major{}_name" beside the call. Add the family when writing the code that builds it.
#pragma once

#include <array>
#include <string_view>

namespace TextKeyFamilies {

inline constexpr std::array All{
    std::string_view("boxClass{}"),          // a mystery box's class
    std::string_view("championship{}"),      // a country's championship, on the track's boards
    std::string_view("currency{}"),          // a currency's name, in a purchase's confirmation
    std::string_view("place{}"),             // a finishing place, on the daily bonus
    std::string_view("purchaseFailure_{}"),  // why the store refused a purchase
    std::string_view("upgradeHint{}"),       // an upgrade as a sentence names it
    std::string_view("{}Season"),            // a breeding text for a race season's horse
};

}  // namespace TextKeyFamilies
