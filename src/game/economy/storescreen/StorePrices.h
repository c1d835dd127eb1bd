// How the store writes prices that do not come from the device's store: the catalogue's price in
// US cents, and the regular price that a bundle's saving is measured against.
#pragma once

#include <cstdint>
#include <string>

namespace StorePrices {

// In the currency format of the player's locale.
std::string FallbackPrice(int64_t costUsdCents);
// What the bundle would cost without its saving, in US cents: its price grown by its discount.
int64_t RegularPriceCents(int premium, int cash, int costUsdCents);
// The saving against that regular price, as "33%" or as the locale writes it ("33 %", "%33").
std::string SavingAgainstRegular(int64_t regularCents, int costUsdCents);

}  // namespace StorePrices
