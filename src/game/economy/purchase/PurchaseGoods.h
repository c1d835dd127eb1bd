// What a purchase brings besides its item's own contents: a full energy bar, a premium coat for
// the horse of a tier, or a spin of the prize wheel that is owed until it has been played. It is
// noted when the purchase starts, with what it needs, and granted with the item, so that a payment
// that the store delivers again after a crash still brings it.
#pragma once

#include <string>
#include <string_view>

struct PurchaseGoods {
  enum class Kind { None, EnergyRefill, HorseTrade, WheelSpin };

  static PurchaseGoods EnergyRefill() { return {.kind = Kind::EnergyRefill}; }
  static PurchaseGoods WheelSpin() { return {.kind = Kind::WheelSpin}; }
  // The horse of `tier` takes the premium horse's coat.
  static PurchaseGoods HorseTrade(int tier, std::string premiumHorse) {
    return {.kind = Kind::HorseTrade, .tier = tier, .premiumHorse = std::move(premiumHorse)};
  }

  // As stored: "", "energyRefill", "wheelSpin" or "horseTrade:3:Horse_Premium_Pinto".
  std::string ToText() const;
  // None for a text that it cannot read.
  static PurchaseGoods Parse(std::string_view text);

  bool operator==(const PurchaseGoods&) const = default;

  Kind kind = Kind::None;
  int tier = 0;
  std::string premiumHorse;
};
