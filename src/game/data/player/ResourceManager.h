// The wallet: the one place where the player's balances change. Every grant and payment names its
// category (`itemType`) and what it is for (`itemId`). Whoever deducts checks the balance first.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "game/Engine.h"
#include "game/data/player/Resource.h"
#include "game/foundation/core/OwnedAction.h"
#include "game/foundation/core/WDBehaviour.h"
#include "game/foundation/localisation/LocalizationKey.h"
#include "game/foundation/localisation/LocalizedString.h"

struct MysteryBox;

class ResourceManager : public WDBehaviour {
 public:
  using Text = std::string_view;
  using Action = std::function<void()>;

  struct Category {
    static constexpr Text IAP = "IAP";
    static constexpr Text ADS = "ADS";
    static constexpr Text Breeding = "Breeding";
    static constexpr Text SpeedUp = "Speedup";
    static constexpr Text Upgrade = "Upgrade";
    static constexpr Text RaceBonus = "RaceBonus";
    static constexpr Text RaceWin = "RaceWin";
    static constexpr Text Gift = "Gift";
    static constexpr Text EnergyTimer = "EnergyTimer";
    static constexpr Text RaceCost = "RaceCost";
    static constexpr Text FBConnect = "FBConnect";
    static constexpr Text DailyBonus = "DailyBonus";
    static constexpr Text RaceCrowns = "RaceCrowns";
    static constexpr Text MysteryBox = "MysteryBox";
    static constexpr Text FoalTraining = "FoalTraining";
    static constexpr Text OnlineStakes = "OnlineStakes";
    static constexpr Text OfferWall = "OfferWall";
    static constexpr Text Leaderboard = "Leaderboard";
    static constexpr Text FacebookConnect = "FacebookConnect";
  };

  struct Currency {
    static constexpr Text Cash = "cash";
    static constexpr Text Premium = "premium";
    static constexpr Text Energy = "energy";
    static constexpr Text Seasonal = "seasonal";
  };

  static inline Ref<ResourceManager> Instance;

  // After every change of cash, horseshoes, tokens or energy; the HUD refreshes on it.
  static inline Signal<> OnBalancesChanged;

  static void Describe(Schema<ResourceManager>& schema);

  // A negative amount of cash is refused, and no deduction goes below 0; each logs an error.
  void AddCash(int64_t amount, Text itemType, Text itemId);
  void DeductCash(int64_t amount, Text itemType, Text itemId);
  void AddSeasonal(int64_t amount, Text itemType, Text itemId);
  void DeductSeasonal(int64_t amount, Text itemType, Text itemId);

  // In these the amount's sign does not count.
  void AddPremium(int amount, Text itemType, Text itemId);
  void DeductPremium(int amount, Text itemType, Text itemId);
  void AddEnergy(int amount, Text itemType, Text itemId);
  void DeductEnergy(int amount, Text itemType, Text itemId);
  void AddCrowns(int amount, Text itemType, Text itemId);
  void DeductCrowns(int amount, Text itemType, Text itemId);

  void RefillEnergy(Text itemType, Text itemId);
  // Cash or premium.
  void DeductCurrency(Text type, int amount, Text itemType, Text itemId);
  void ConsumeMysteryBox(const MysteryBox& mysteryBox);

  // Deducts nothing. A success that waits for the player's confirmation is dropped with `owner`.
  void DoBalanceCheckWithCallbacks(Text currencyType, int amountToCheck,
                                   const LocalizedString& itemName, Owner owner,
                                   Action onCheckSuccess, bool showConfirmation,
                                   const Action& onFailure = {}, bool useDefaultPopups = true);
  void CreateInsufficientPopup(Text type, const Action& onFailure = {});
  void CreateInsufficientHorseshoesPopup(const LocalizationKey& titleKey,
                                         const LocalizationKey& bodyKey);
  void CreateInsufficientCashPopup(const LocalizationKey& titleKey, const LocalizationKey& bodyKey);

  static void UpdateHud();

 private:
  void WDAwake() override;

  // The popups' buttons
  void OnCheckSuccess();
  void ResourceManagerGoToCashShop();
  void ResourceManagerGoToPremiumShop();
  void WatchToEarn();

  OwnedAction _onCheckSuccess;
};
