/*
 * Changes the player's balances and raises OnBalancesChanged for those that the display follows.
 * New balances are computed by a few helpers that work in 64 bits and clamp to a range from 0 to a
 * limit, so a grant or a price cannot push a balance outside it. The item type matters for cash
 * and premium grants, where it decides which lifetime totals grow as well. The player's data must
 * be loaded before any balance is touched.
 */
#include "game/data/player/ResourceManager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

#include "game/data/player/TimedEnergyManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/static/MysteryBox.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/ui/ScreenManager.h"

namespace {

using Text = ResourceManager::Text;

// Dereferences both the manager and its user data without a check, so callers must wait until both
// exist.
User& Profile() { return *UserDataManager::Instance->userData; }

// Widens before taking the absolute value, because the lowest int has no positive counterpart in
// int. Callers that use it ignore the sign: -5 and 5 mean the same amount.
int64_t Magnitude(int amount) { return std::abs(int64_t{amount}); }

// `balance` + `change`, kept from 0 to `limit` however large the change is.
int64_t Sum(int64_t balance, int64_t change, int64_t limit = std::numeric_limits<int>::max()) {
  // Clamps the change rather than the sum, so the addition cannot overflow. With balance 90 and
  // limit 100, a change of 30 becomes 10 and gives 100, and one of -200 becomes -90 and gives 0.
  return balance + std::clamp(change, -balance, limit - balance);
}

// The same, and the player is told when some of a grant is lost to the limit.
int64_t SumOrTell(int64_t balance, int64_t grant, int64_t limit, const LocalizationKey& notice) {
  // Compares with the room left instead of adding first, which could overflow. At 95 of 100, a
  // grant of 10 shows the notice and 5 are lost; without a ScreenManager the clamping happens
  // silently.
  if (grant > limit - balance && ScreenManager::Instance) {
    ScreenManager::Instance->CreateMiniPopup(
        iLoc::T(notice, {"limit", NumberFormat::Format(limit, "#,0")}), PopupButton("OKAY"));
  }
  return Sum(balance, grant, limit);
}

// A price above the balance is logged but not refused: 150 from 100 leaves 0. Callers that must
// not sell on credit have to check the balance beforehand.
int64_t Remainder(int64_t balance, int64_t price, int64_t limit, Text currency) {
  if (price > balance) {
    Logger::Error(
        fmt::format("Tried to deduct {} {} from a balance of {}", price, currency, balance));
  }
  // The floor of -limit keeps the negation defined even for the lowest 64-bit value, which cannot
  // be negated.
  return Sum(balance, -std::max(price, -limit), limit);
}

// Zero is valid. A negative amount is logged, and the callers then return without changing
// anything.
bool IsValidCashAmount(int64_t amount) {
  if (amount < 0) Logger::Error(fmt::format("Refused the negative cash amount {}", amount));
  return amount >= 0;
}

}  // namespace

void ResourceManager::WDAwake() { Instance = this; }

void ResourceManager::AddCash(int64_t amount, Text itemType, Text /*itemId*/) {
  if (!IsValidCashAmount(amount)) return;
  User& user = Profile();
  user.SetCash(
      SumOrTell(user.cash(), amount, WDUtils::MaxUINT(), "Wow. Max bucks exceeded. Clamped to "));
  UpdateHud();
  if (itemType == Category::IAP) {
    // Adds the whole amount bought, even when the balance above was clamped.
    user.SetTotalCashPurchased(Sum(user.totalCashPurchased(), amount));
  } else if (itemType == Category::RaceWin || itemType == Category::RaceBonus) {
    // Race income also counts towards the active horse's winnings, which in turn raise its value.
    // With no active horse, only the balance changes.
    if (const auto horse = UserHorseManager::GetActiveHorse()) horse->AddToWinningsStat(amount);
  }
}

void ResourceManager::DeductCash(int64_t amount, Text /*itemType*/, Text /*itemId*/) {
  if (!IsValidCashAmount(amount)) return;
  Profile().SetCash(Remainder(Profile().cash(), amount, WDUtils::MaxUINT(), Currency::Cash));
  UpdateHud();
}

void ResourceManager::AddSeasonal(int64_t amount, Text /*itemType*/, Text /*itemId*/) {
  Profile().SetSeasonal(SumOrTell(Profile().seasonal(), amount, WDUtils::MaxINT(),
                                  "Wow. Max tokens exceeded. Clamped to "));
  UpdateHud();
}

void ResourceManager::DeductSeasonal(int64_t amount, Text /*itemType*/, Text /*itemId*/) {
  Profile().SetSeasonal(
      Remainder(Profile().seasonal(), amount, WDUtils::MaxINT(), Currency::Seasonal));
  UpdateHud();
}

// Takes the size of the amount whatever its sign. The balance stops at the largest int, without
// the notice that cash and seasonal grants give.
void ResourceManager::AddPremium(int amount, Text itemType, Text /*itemId*/) {
  User& user = Profile();
  user.SetPremium(Sum(user.premium(), Magnitude(amount)));
  UpdateHud();
  if (itemType == Category::IAP) {
    user.SetTotalPremiumPurchased(Sum(user.totalPremiumPurchased(), Magnitude(amount)));
  }
}

void ResourceManager::DeductPremium(int amount, Text /*itemType*/, Text /*itemId*/) {
  Profile().SetPremium(Remainder(Profile().premium(), Magnitude(amount),
                                 std::numeric_limits<int>::max(), Currency::Premium));
  UpdateHud();
}

// Energy beyond User::MaxEnergy is dropped without a notice.
void ResourceManager::AddEnergy(int amount, Text /*itemType*/, Text /*itemId*/) {
  Profile().SetEnergy(Sum(Profile().energy(), Magnitude(amount), User::MaxEnergy));
  UpdateHud();
}

void ResourceManager::DeductEnergy(int amount, Text /*itemType*/, Text /*itemId*/) {
  if (AudioManager::instance) AudioManager::instance->PlayEnergySpend();
  // Uses Sum rather than Remainder, so spending more than there is ends at 0 with no error logged.
  Profile().SetEnergy(Sum(Profile().energy(), -Magnitude(amount), User::MaxEnergy));
  UpdateHud();
  // Tests the balance after the deduction, so a call that leaves the energy full schedules no
  // reminder. Otherwise TimedEnergyManager's instance must exist.
  if (Profile().energy() < User::MaxEnergy) {
    NotificationManager::ScheduleLocalNotification(
        iLoc::T("notifRested"), TimedEnergyManager::Instance->GetSecondsUntilFullEnergy(),
        NotificationTypes::ENERGY_RECHARGE);
  }
}

// Also stamps the time of the last fill, which AddEnergy does not do.
void ResourceManager::RefillEnergy(Text /*itemType*/, Text /*itemId*/) {
  Profile().SetEnergy(User::MaxEnergy);
  Profile().SetLastEnergyFill(User::Date::Now());
  UpdateHud();
}

void ResourceManager::AddCrowns(int amount, Text /*itemType*/, Text /*itemId*/) {
  Profile().SetRaceCrowns(Sum(Profile().raceCrowns(), Magnitude(amount), User::MaxCrowns));
}

void ResourceManager::DeductCrowns(int amount, Text /*itemType*/, Text /*itemId*/) {
  Profile().SetRaceCrowns(Sum(Profile().raceCrowns(), -Magnitude(amount), User::MaxCrowns));
}

// The sign is treated by the method chosen: a negative cash amount is refused, while a negative
// premium amount is deducted by its size. Any type other than these two is logged and nothing is
// deducted.
void ResourceManager::DeductCurrency(Text type, int amount, Text itemType, Text itemId) {
  if (type == Currency::Cash) {
    DeductCash(amount, itemType, itemId);
  } else if (type == Currency::Premium) {
    DeductPremium(amount, itemType, itemId);
  } else {
    Logger::Error(fmt::format("Unknown currency {}", type));
  }
}

// Hands out the rewards one by one, so an entry that gives nothing does not stop those after it.
void ResourceManager::ConsumeMysteryBox(const MysteryBox& mysteryBox) {
  for (const auto& [item, amount] : mysteryBox.CollectibleRewards) {
    if (item.ItemType == CollectibleType::Cash) {
      // The MysteryBox category keeps this cash out of both the purchase total and the horse's
      // winnings.
      AddCash(amount, Category::MysteryBox, mysteryBox.Id);
    } else if (item.ItemType == CollectibleType::Premium) {
      AddPremium(amount, Category::MysteryBox, mysteryBox.Id);
    } else if (item.ItemType == CollectibleType::HorseSkin) {
      // A coat prize whose coat is missing from the catalogue gives nothing.
      if (item.HorseSkin) {
        Profile().AddUnlockedHorseTexture(item.HorseSkin->id);
      } else {
        Logger::Error(
            fmt::format("The box {} holds a coat that is not in the catalogue", mysteryBox.Id));
      }
    }
  }
  // Only a crown box moves the claim date; other boxes leave it as it was.
  if (mysteryBox.IsCrownBox) Profile().SetLastCrownBoxClaimDate(User::Date::Now());
}

void ResourceManager::UpdateHud() { OnBalancesChanged.Raise(); }
