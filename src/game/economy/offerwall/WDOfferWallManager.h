// The offer wall, on which the player earns currency by completing advertisers' offers. It keeps
// two placements, one for cash offers and one for horseshoe offers, shows a placement's content
// when the player asks, and collects what the player has earned: the backend holds the earned
// rewards for the player's cloud identity, and the manager credits them and marks them claimed.
// Start-up adds it; the title screen connects it for the player's cloud identity when the player
// leaves.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/store/WDStoreItemTag.h"
#include "game/foundation/core/WDBehaviour.h"
#include "game/online/webservices/TapjoyService.h"
#include "platform/offerwall/OfferWall.h"

class WDOfferWallManager : public WDBehaviour {
 public:
  // What a check credited, by "premium" and "cash"; a currency is there only above 0.
  using CurrencyAmounts = std::map<std::string, int64_t, std::less<>>;
  using CheckCallback = std::function<void(const CurrencyAmounts&)>;
  using PendingRewards = std::vector<Wendrel::WebServices::Tapjoy::PendingReward>;

  static inline Ref<WDOfferWallManager> Instance;
  static inline bool tapjoyIsEnabled = true;
  static constexpr bool VERBOSE_LOGGING = true;

  static constexpr std::string_view CashPlacement = "BuyCash";
  static constexpr std::string_view PremiumPlacement = "BuyPremium";
  // A wait for content that no event ends gives up after this, with the failure popup.
  static constexpr float PlacementWaitSeconds = 10;
  // Where earlier versions kept the ids of rewards credited and not yet marked claimed, as JSON.
  // They still count as credited until their mark succeeds; credited ids now go into the player's
  // saved record, beside the wallet that they were paid into.
  static constexpr std::string_view CreditedRewardsSetting = "offerwall.creditedRewardIds";
  // How often a credit that waits for the disk looks at the stored save record.
  static constexpr float SaveCheckSeconds = 0.1f;

  // Connects for the player's cloud identity.
  void InitTapJoy();
  static bool IsEnabled();
  static void ShowCashOfferWall();
  static void ShowPremiumOfferWall();
  static void ShowPlacement(std::string_view placementName);
  // Fetches the player's earned rewards, credits each once and marks them claimed. The callback
  // is dropped with `owner`; the rewards are credited in any case.
  static void CheckPendingOffers(Owner owner, CheckCallback onCheckComplete);
  static void NotifyUserOfEarnedCurrency(const CurrencyAmounts& currencyAmounts,
                                         std::optional<WDStoreItemTag> tag = {});
  bool IsConnected() const;
  bool IsWaitingForPlacement() const { return placementToShowWhenReady.has_value(); }

  std::string userId;
  std::string ANDROID_KEY;
  std::string IOS_KEY;

 private:
  using Action = std::function<void()>;

  void WDAwake() override;
  void WDStart() override;
  void Update() override;
  void OnDestroy() override;

  static platform::OfferWall& Wall();
  void RegisterListeners();
  void RequestConnect();
  void ConnectToTapjoy();
  void WhileTapjoyIsConnected(Action successCallback, Action failureCallback);
  void CreateMissingPlacements();
  void RequestContent();
  void ShowContentWhenReady(const std::shared_ptr<platform::OfferWall::Placement>& placement);
  void ShowContent(const std::shared_ptr<platform::OfferWall::Placement>& placement);
  void StartWaitingForPlacement(const std::string& placementName);
  void StopWaitingForPlacement();
  void GiveUpWaiting();
  void SetSdkUserId();
  void InstallPresenter();

  void HandleConnectSuccess();
  void HandleConnectFailure(int code, const std::string& message);
  void HandleSetUserIdFailure(const std::string& message);
  void HandleRequestSuccess(const std::string& placementName);
  void HandleRequestFailure(const std::string& placementName, const std::string& error);
  void HandleContentReady(const std::string& placementName);
  void HandleContentDismiss(const std::string& placementName);

  static std::set<std::string> LegacyCreditedIds();
  static void StoreLegacyCreditedIds(const std::set<std::string>& ids);
  static CurrencyAmounts CreditRewards(const PendingRewards& rewards);
  // The backend no longer holds them, so their marks have gone through.
  static void ForgetClaimed(const PendingRewards& pending);
  // A reward is marked only once the record that holds its credit is on the disk: marked earlier,
  // a run that ends before the save would lose it.
  Routine MarkOnceStored(std::set<std::string> ids);
  void MarkClaimed(std::set<std::string> ids);
  static void ShowFailurePopup(std::string_view detail = {});

  std::map<std::string, std::shared_ptr<platform::OfferWall::Placement>, std::less<>> placements;
  Action connectSuccessCallback;
  Action connectFailureCallback;
  std::optional<std::string> placementToShowWhenReady;
  bool shouldExecuteCredentialChange = false;
  bool _areListenersRegistered = false;
  // The id that the wall was last given.
  std::string _sdkUserId;
};
