/*
 * Turns purchase goods into a short text for storage and back. Kinds without details are fixed
 * words; a horse trade also carries its tier and horse, and reads back as None if the horse name
 * is empty.
 */
#include "game/economy/purchase/PurchaseGoods.h"

#include <charconv>

namespace {

constexpr std::string_view EnergyRefillText = "energyRefill";
constexpr std::string_view WheelSpinText = "wheelSpin";
constexpr std::string_view HorseTradeText = "horseTrade:";

}  // namespace

std::string PurchaseGoods::ToText() const {
  switch (kind) {
    case Kind::None:
      return "";
    case Kind::EnergyRefill:
      return std::string(EnergyRefillText);
    case Kind::WheelSpin:
      return std::string(WheelSpinText);
    case Kind::HorseTrade:
      return std::string(HorseTradeText) + std::to_string(tier) + ":" + premiumHorse;
  }
  return "";
}

PurchaseGoods PurchaseGoods::Parse(std::string_view text) {
  if (text == EnergyRefillText) return EnergyRefill();
  if (text == WheelSpinText) return WheelSpin();
  if (!text.starts_with(HorseTradeText)) return {};
  text.remove_prefix(HorseTradeText.size());
  const size_t colon = text.find(':');
  // From "horseTrade:3:Horse_Premium_Pinto" the rest is "3:Horse_Premium_Pinto", with the colon at
  // 1.
  if (colon == std::string_view::npos || colon + 1 == text.size()) return {};
  int tier = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + colon, tier);
  // The number must fill the whole part before the colon: "3x" yields 3 but stops early, so it is
  // rejected.
  if (error != std::errc() || end != text.data() + colon) return {};
  return HorseTrade(tier, std::string(text.substr(colon + 1)));
}
