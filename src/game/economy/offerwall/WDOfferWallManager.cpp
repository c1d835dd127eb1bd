/*
 * Connects to the offer wall, shows its cash and premium placements and pays out what the player
 * earns there. Showing goes through WhileTapjoyIsConnected to ShowContentWhenReady, which shows
 * the content or holds the input lock until a wall event or a timer ends the wait.
 * CheckPendingOffers fetches pending rewards, credits new ones and leaves it to MarkOnceStored to
 * claim them once the payment is on disk. The credited ids in the player's record and in the
 * settings keep a reward from being paid twice. InitTapJoy must have run, or showing and checking
 * do nothing.
 */
#include "game/economy/offerwall/WDOfferWallManager.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Schema.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/save/AWSManager.h"
#include "game/data/save/CognitoStorageStrategy.h"
#include "game/data/save/RecordJson.h"
#include "game/economy/offerwall/OfferWallTestSheet.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/online/webservices/TapjoyService.h"
#include "game/ui/InputLock.h"
#include "game/ui/ScreenManager.h"
#include "platform/Platform.h"

PLAIN_COMPONENT(WDOfferWallManager);

namespace Tapjoy = Wendrel::WebServices::Tapjoy;

namespace {

Wendrel::Logger logger("Offer Wall");

constexpr std::string_view FailedText = "tapjoyFailedDownload";
constexpr std::string_view ConnectingText = "tapjoyConnecting";
constexpr std::string_view OkayText = "OKAY";
// The first two are the currency names in the backend's rewards; PremiumKey and CashKey are the
// names used in the CurrencyAmounts handed to callers.
constexpr std::string_view PremiumCurrency = "horseshoes";
constexpr std::string_view CashCurrency = "bucks";
constexpr std::string_view PremiumKey = "premium";
constexpr std::string_view CashKey = "cash";

// The deployment's keys of the maker's account. The desktop's test wall needs none.
std::string DeploymentKey(std::string_view name) {
  try {
    return platform::Current().Deployment().Text(name);
  } catch (const std::exception&) {
    return "";
  }
}

void Debug(std::string_view message) {
  if (WDOfferWallManager::VERBOSE_LOGGING) logger.Debug(std::string(message));
}

User* Player() {
  return UserDataManager::Instance ? UserDataManager::Instance->userData.get() : nullptr;
}

bool IsCredited(const User& user, const std::string& id) {
  return std::ranges::find(user.creditedOfferWallRewardIds(), id) !=
         user.creditedOfferWallRewardIds().end();
}

int ToInt(int64_t amount) {
  // Keeps a 64-bit sum within int: 3,000,000,000 becomes 2,147,483,647 and a negative amount
  // becomes 0, where a bare cast would give a wrong number.
  return static_cast<int>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

// The rewards that the stored record's wallet has been paid.
std::set<std::string> StoredCreditedIds() {
  const auto record = Stallory::Storage::CognitoStorageStrategy::StoredRecord();
  // An absent record, player or list means that no payment is known to be on disk, so
  // MarkOnceStored goes on waiting.
  if (!record || !record->user || !record->user->creditedOfferWallRewardIds) return {};
  return {record->user->creditedOfferWallRewardIds->begin(),
          record->user->creditedOfferWallRewardIds->end()};
}

}  // namespace

// Life

void WDOfferWallManager::WDAwake() {
  Instance = this;
  ANDROID_KEY = DeploymentKey("offerWallAndroidKey");
  IOS_KEY = DeploymentKey("offerWallIosKey");
  for (const std::string_view name : {CashPlacement, PremiumPlacement}) {
    // Both names are entered with a null placement, which is created once there is a connection.
    // ShowPlacement can thus tell a known name that is not created yet from an unknown one.
    placements.emplace(std::string(name), nullptr);
  }
  // Registered once, at once: a player who never passes the title screen in this run still hears
  // how the wall answers.
  RegisterListeners();
  InstallPresenter();
}

void WDOfferWallManager::WDStart() {
  if (!IsEnabled()) return;
  if (AWSManager::Instance) userId = AWSManager::Instance->GetCognitoId();
  // Without a network neither would get anywhere; the buttons ask again when they are used.
  if (!platform::Current().Device().IsOnline()) return;
  // Pays rewards earned earlier. The callback is empty, so this check credits them without a
  // popup.
  CheckPendingOffers(this, {});
  RequestContent();
}

void WDOfferWallManager::OnDestroy() {
  if (_areListenersRegistered) {
    platform::OfferWall& wall = Wall();
    const Owner self(this);
    wall.OnConnectSuccess.Unsubscribe(self);
    wall.OnConnectFailure.Unsubscribe(self);
    wall.OnSetUserIdSuccess.Unsubscribe(self);
    wall.OnSetUserIdFailure.Unsubscribe(self);
    wall.OnRequestSuccess.Unsubscribe(self);
    wall.OnRequestFailure.Unsubscribe(self);
    wall.OnContentReady.Unsubscribe(self);
    wall.OnContentShow.Unsubscribe(self);
    wall.OnContentDismiss.Unsubscribe(self);
    AWSManager::OnIdentityChange.Unsubscribe(this);
  }
  // An open wait holds the input lock, which must be released before its owner goes.
  if (placementToShowWhenReady) StopWaitingForPlacement();
  if (Instance == this) Instance = nullptr;
}

platform::OfferWall& WDOfferWallManager::Wall() { return platform::Current().OfferWall(); }

void WDOfferWallManager::RegisterListeners() {
  // InitTapJoy calls this again after WDAwake; the flag keeps the handlers from being subscribed,
  // and each event handled, twice.
  if (std::exchange(_areListenersRegistered, true)) return;
  platform::OfferWall& wall = Wall();
  wall.OnConnectSuccess.Subscribe(this, &WDOfferWallManager::HandleConnectSuccess);
  wall.OnConnectFailure.Subscribe(this, &WDOfferWallManager::HandleConnectFailure);
  wall.OnSetUserIdSuccess.Subscribe(this, [] { Debug("Set user id success"); });
  wall.OnSetUserIdFailure.Subscribe(this, &WDOfferWallManager::HandleSetUserIdFailure);
  wall.OnRequestSuccess.Subscribe(this, &WDOfferWallManager::HandleRequestSuccess);
  wall.OnRequestFailure.Subscribe(this, &WDOfferWallManager::HandleRequestFailure);
  wall.OnContentReady.Subscribe(this, &WDOfferWallManager::HandleContentReady);
  wall.OnContentShow.Subscribe(this, [](const std::string& name) { Debug("Showing " + name); });
  wall.OnContentDismiss.Subscribe(this, &WDOfferWallManager::HandleContentDismiss);
  AWSManager::OnIdentityChange.Subscribe(this, [this] { shouldExecuteCredentialChange = true; });
}

void WDOfferWallManager::InstallPresenter() {
  Wall().SetPresenter(this, [](const platform::OfferWall::Presentation& presentation,
                               std::function<void(bool)> finished) {
    OfferWallTestSheet::Open(presentation.placement, std::move(finished));
  });
}

void WDOfferWallManager::InitTapJoy() {
  RequestConnect();
  userId = AWSManager::Instance ? AWSManager::Instance->GetCognitoId() : "";
  Debug((userId.empty() ? "Failed to connect " : "Setting Tapjoy user id to ") + userId);
  // Opens the gate that IsEnabled() checks; until then WDStart, ShowPlacement and
  // CheckPendingOffers do no work.
  tapjoyIsEnabled = true;
  RegisterListeners();
}

// The identity changes in the middle of someone else's work; the wall hears of it a frame later.
void WDOfferWallManager::Update() {
  // The flag is taken and cleared in one step, so several identity changes before this frame cause
  // one update.
  if (!std::exchange(shouldExecuteCredentialChange, false)) return;
  userId = AWSManager::Instance ? AWSManager::Instance->GetCognitoId() : "";
  SetSdkUserId();
  RequestContent();
}

// Instance is part of the test because the static methods use it right after this check.
bool WDOfferWallManager::IsEnabled() { return tapjoyIsEnabled && Instance; }

bool WDOfferWallManager::IsConnected() const { return Wall().IsConnected(); }

// Connecting

void WDOfferWallManager::RequestConnect() {
  Wall().Connect(ANDROID_KEY, {{"TJC_OPTION_ENABLE_LOGGING", "true"}});
}

void WDOfferWallManager::ConnectToTapjoy() { Wall().Connect(ANDROID_KEY, {}); }

// Runs the success callback at once when connected, otherwise keeps the pair for the connect
// events. There is room for one pair: a call made while another is waiting replaces both
// callbacks, and the earlier ones are not run.
void WDOfferWallManager::WhileTapjoyIsConnected(Action successCallback, Action failureCallback) {
  if (Wall().IsConnected()) {
    if (successCallback) successCallback();
    return;
  }
  connectSuccessCallback = std::move(successCallback);
  connectFailureCallback = std::move(failureCallback);
  ConnectToTapjoy();
}

void WDOfferWallManager::SetSdkUserId() {
  if (userId.empty() && AWSManager::Instance) userId = AWSManager::Instance->GetCognitoId();
  // Without an identity there is nobody to name yet; the next content shown names the player.
  if (userId.empty()) return Debug("No user id to set yet");
  // Remembers the id last sent, so ShowContent can tell whether the wall already has the player's
  // present identity.
  _sdkUserId = userId;
  Wall().SetUserId(userId);
}

void WDOfferWallManager::HandleConnectSuccess() {
  Debug("Connect success");
  // The id is sent before the waiting callback runs, because that callback may request or show
  // content for the player.
  SetSdkUserId();
  connectFailureCallback = {};
  // The member is emptied before the call. The callback may itself store a new one through
  // WhileTapjoyIsConnected, and clearing afterwards would wipe it.
  if (const Action success = std::exchange(connectSuccessCallback, {})) success();
}

void WDOfferWallManager::HandleConnectFailure(int code, const std::string& message) {
  Debug("Connect failure " + std::to_string(code) + " " + message);
  connectSuccessCallback = {};
  if (const Action failure = std::exchange(connectFailureCallback, {})) failure();
}

void WDOfferWallManager::HandleSetUserIdFailure(const std::string& message) {
  logger.Error("Set user id failed: " + message);
}

// Placements

void WDOfferWallManager::CreateMissingPlacements() {
  for (auto& [name, placement] : placements) {
    // Existing placements are kept, so pointers captured by callbacks still refer to the ones in
    // the map.
    if (!placement) placement = Wall().CreatePlacement(name);
  }
}

void WDOfferWallManager::RequestContent() {
  // There is no failure callback: this loads content ahead of time, and nobody is waiting for the
  // result.
  WhileTapjoyIsConnected(
      [this] {
        CreateMissingPlacements();
        for (const auto& [name, placement] : placements) placement->RequestContent();
      },
      {});
}

void WDOfferWallManager::ShowCashOfferWall() { ShowPlacement(CashPlacement); }
void WDOfferWallManager::ShowPremiumOfferWall() { ShowPlacement(PremiumPlacement); }

void WDOfferWallManager::ShowPlacement(std::string_view placementName) {
  if (!IsEnabled()) return;
  WDOfferWallManager& self = *Instance;
  const auto found = self.placements.find(placementName);
  // A name outside the map is a setup mistake and gets its own message. A known name without a
  // placement goes on to connect and create it.
  if (found == self.placements.end()) {
    return ShowFailurePopup(" Error misconfigured placement");
  }
  if (found->second) return self.ShowContentWhenReady(found->second);
  // The callback may run long after this call returns, when the text behind the view could be
  // gone, so it captures a string of its own.
  const std::string name(placementName);
  self.WhileTapjoyIsConnected(
      [&self, name] {
        self.CreateMissingPlacements();
        // at() finds the name, since it was looked up above and entries are never removed from the
        // map.
        self.ShowContentWhenReady(self.placements.at(name));
      },
      [] { ShowFailurePopup(); });
}

void WDOfferWallManager::ShowContentWhenReady(
    const std::shared_ptr<platform::OfferWall::Placement>& placement) {
  WhileTapjoyIsConnected(
      [this, placement] {
        // Available but not ready means that the content is still loading, so HandleContentReady
        // will end the wait. When none is available it is requested first, and the request's
        // outcome may end the wait as well.
        if (placement->IsContentAvailable()) {
          if (placement->IsContentReady()) return ShowContent(placement);
          return StartWaitingForPlacement(placement->Name());
        }
        placement->RequestContent();
        StartWaitingForPlacement(placement->Name());
      },
      [] {
        Debug("Failure callback on Connect()");
        ShowFailurePopup();
      });
}

void WDOfferWallManager::ShowContent(
    const std::shared_ptr<platform::OfferWall::Placement>& placement) {
  if (placementToShowWhenReady) {
    logger.Error("We should not be waiting for content while showing some!");
    // Ends the leftover wait, so that its lock and timer do not outlast the content that is about
    // to open.
    StopWaitingForPlacement();
  }
  // What the player earns is reported for the wall's user id, which must be the player's identity.
  // A player who started without a network may have none yet: it is fetched first.
  const std::string known = AWSManager::Instance ? AWSManager::Instance->GetCognitoId() : "";
  if (!known.empty() || !AWSManager::Instance) {
    // The id is sent again only if it differs from the last one sent. Without an AWSManager there
    // is no identity to fetch, and the content is shown as it is.
    if (!known.empty() && _sdkUserId != known) {
      userId = known;
      SetSdkUserId();
    }
    return placement->ShowContent();
  }
  // The refresh ends later, and the manager may be destroyed by then. The callbacks test this
  // reference before they touch it.
  const Ref<WDOfferWallManager> self(this);
  AWSManager::Instance->RefreshCredentials(
      [self, placement] {
        if (!self) return;
        self->userId = AWSManager::Instance->GetCognitoId();
        self->SetSdkUserId();
        placement->ShowContent();
      },
      [self, placement] {
        if (self) placement->ShowContent();
      });
}

void WDOfferWallManager::StartWaitingForPlacement(const std::string& placementName) {
  // One placement can be waited for at a time. A new wait ends the old one first, so a single lock
  // and a single timer are held.
  if (placementToShowWhenReady) StopWaitingForPlacement();
  placementToShowWhenReady = placementName;
  Utils::InputLock::Lock(iLoc::T(ConnectingText), 1.0f);
  CancelCalls("GiveUpWaiting");
  CallLater(PlacementWaitSeconds, [this] { GiveUpWaiting(); });
}

void WDOfferWallManager::StopWaitingForPlacement() {
  CancelCalls();
  placementToShowWhenReady.reset();
  Utils::InputLock::Unlock(/*force=*/true, 1.0f);
}

// No event came: the player is let go rather than held under the lock for ever.
void WDOfferWallManager::GiveUpWaiting() {
  // If an event has already ended the wait, there is nothing to give up and no popup appears.
  if (!placementToShowWhenReady) return;
  logger.Warning("No answer for " + *placementToShowWhenReady + " in time");
  StopWaitingForPlacement();
  ShowFailurePopup();
}

void WDOfferWallManager::HandleRequestSuccess(const std::string& placementName) {
  Debug("Request success " + placementName);
  const auto found = placements.find(placementName);
  const bool isAvailable =
      found != placements.end() && found->second && found->second->IsContentAvailable();
  // A successful request can still bring no offers. If there is content, the wait goes on until it
  // is ready; if there is none, the player is told, but only when waiting for this placement. An
  // empty optional equals no name, so background requests return here too.
  if (isAvailable || placementToShowWhenReady != placementName) return;
  StopWaitingForPlacement();
  ShowFailurePopup(" No offers at this time.");
}

void WDOfferWallManager::HandleRequestFailure(const std::string& placementName,
                                              const std::string& error) {
  Debug("Request failure " + placementName + ": " + error);
  // A failed background request is only logged; the popup is for a player who is waiting for this
  // placement.
  if (placementToShowWhenReady != placementName) return;
  StopWaitingForPlacement();
  ShowFailurePopup(error.empty() ? "" : " Error: " + error);
}

void WDOfferWallManager::HandleContentReady(const std::string& placementName) {
  Debug("Content ready " + placementName);
  if (placementToShowWhenReady != placementName) return;
  // The wait ends before the content is shown, or ShowContent would find it still set and log an
  // error.
  StopWaitingForPlacement();
  const auto found = placements.find(placementName);
  if (found != placements.end() && found->second) ShowContent(found->second);
}

void WDOfferWallManager::HandleContentDismiss(const std::string& placementName) {
  Debug("Content dismissed " + placementName);
  const auto found = placements.find(placementName);
  if (found == placements.end() || !found->second) return;
  const std::shared_ptr<platform::OfferWall::Placement> placement = found->second;
  // Asks for the next content as soon as this one is closed, so that it can be loaded before the
  // player opens the wall again.
  WhileTapjoyIsConnected([placement] { placement->RequestContent(); }, {});
}

// The detail is added to the translated text as it stands and is not looked up for translation.
void WDOfferWallManager::ShowFailurePopup(std::string_view detail) {
  if (!ScreenManager::Instance) return;
  ScreenManager::Instance->CreateMiniPopup(
      iLoc::T(FailedText) + LocalizedString::Verbatim(std::string(detail)),
      BetterPopupButton(OkayText, {}, {}));
}

// Rewards

std::set<std::string> WDOfferWallManager::LegacyCreditedIds() {
  // A second set of credited ids, kept in the settings instead of the player's record. The code
  // here reads it and removes from it but adds nothing, since new credits go into the record.
  return platform::Current().Settings().GetStringSet(CreditedRewardsSetting);
}

void WDOfferWallManager::StoreLegacyCreditedIds(const std::set<std::string>& ids) {
  platform::Current().Settings().SetStringSet(CreditedRewardsSetting, ids);
}

// The answer is wrapped so that a caller which has gone is not called; rewards are credited all
// the same. A wall that is not enabled, a failed request and a check with nothing new all answer
// with an empty map.
void WDOfferWallManager::CheckPendingOffers(Owner owner, CheckCallback onCheckComplete) {
  const auto answer = [owner = std::move(owner), onCheckComplete = std::move(onCheckComplete)](
                          const CurrencyAmounts& result) {
    if (owner && onCheckComplete) onCheckComplete(result);
  };
  if (!IsEnabled()) return answer({});
  Tapjoy::Service::GetPendingRewards(
      Instance,
      [answer](const Tapjoy::GetPendingRewardsResponse& response) {
        // A response without a list says nothing about what is pending, so the credited ids are
        // left alone. An empty list, by contrast, clears them all.
        if (!response.pendingRewards) return answer({});
        ForgetClaimed(*response.pendingRewards);
        answer(CreditRewards(*response.pendingRewards));
      },
      [answer] { answer({}); });
}

// An id the backend no longer lists cannot be paid again, so it needs no mark. With a and b
// credited and b and c pending, a is forgotten, b stays as a guard and c is left for
// CreditRewards.
void WDOfferWallManager::ForgetClaimed(const PendingRewards& pending) {
  const auto isPending = [&](const std::string& id) {
    return std::ranges::any_of(pending, [&](const auto& reward) { return reward.id == id; });
  };
  if (User* user = Player()) {
    // The loop runs over a copy, because removing an id changes the player's own list.
    const User::List credited = user->creditedOfferWallRewardIds();
    for (const std::string& id : credited) {
      if (!isPending(id)) user->RemoveCreditedOfferWallRewardId(id);
    }
  }
  std::set<std::string> legacy = LegacyCreditedIds();
  // The settings are written only if an id was actually removed.
  if (std::erase_if(legacy, [&](const std::string& id) { return !isPending(id); }) > 0) {
    StoreLegacyCreditedIds(legacy);
  }
}

WDOfferWallManager::CurrencyAmounts WDOfferWallManager::CreditRewards(
    const PendingRewards& rewards) {
  User* user = Player();
  // With no wallet to pay into they stay pending at the backend, for a later check.
  if (!user || !ResourceManager::Instance) return {};
  const std::set<std::string> legacy = LegacyCreditedIds();
  // Also takes in ids that were credited before, so a claim that failed last time is sent again
  // without a second payment.
  std::set<std::string> toMark;
  int64_t premium = 0;
  int64_t cash = 0;
  for (const Tapjoy::PendingReward& reward : rewards) {
    const bool isPremium = reward.currency == PremiumCurrency;
    // A reward in an unknown currency is neither paid nor marked, so it stays pending.
    if (!isPremium && reward.currency != CashCurrency) {
      logger.Error("Tapjoy reward for invalid currency " + reward.currency);
      continue;
    }
    toMark.insert(reward.id);
    // Credited by an earlier check whose mark has not gone through yet.
    if (legacy.contains(reward.id) || IsCredited(*user, reward.id)) continue;
    // Recorded at once, so the same id appearing twice in one list is paid only the first time.
    user->AddCreditedOfferWallRewardId(reward.id);
    (isPremium ? premium : cash) += reward.amount;
  }
  // Each currency is paid as one sum: cash rewards of 50 and 100 with a premium reward of 3 give
  // AddPremium(3) and AddCash(150).
  if (premium > 0) ResourceManager::Instance->AddPremium(ToInt(premium), {}, {});
  if (cash > 0) ResourceManager::Instance->AddCash(cash, {}, {});
  // Only amounts above 0 are entered, so callers can take an empty map to mean that nothing new
  // was earned.
  CurrencyAmounts result;
  if (premium > 0) result.emplace(PremiumKey, premium);
  if (cash > 0) result.emplace(CashKey, cash);
  if (!toMark.empty() && Instance) Instance->StartRoutine(Instance->MarkOnceStored(toMark));
  return result;
}

// Claims rewards only when each id is found in the stored record or in the settings. If they were
// claimed first and the game stopped before saving, the payment would be lost and the backend
// would no longer offer it.
Routine WDOfferWallManager::MarkOnceStored(std::set<std::string> ids) {
  std::string seenHash;
  std::set<std::string> stored;
  while (true) {
    // Ids that memory no longer holds went with a record that another replaced, such as the
    // cloud's: that wallet was never paid them, so they stay pending for it.
    const std::set<std::string> legacy = LegacyCreditedIds();
    User* user = Player();
    std::erase_if(ids, [&](const std::string& id) {
      return !legacy.contains(id) && !(user && IsCredited(*user, id));
    });
    if (ids.empty()) co_return;
    if (std::string hash = Stallory::Storage::CognitoStorageStrategy::StoredHash();
        hash != seenHash) {
      seenHash = std::move(hash);
      stored = StoredCreditedIds();
    }
    // All ids must be found together. With a and b to claim and only a stored, the routine waits
    // for another save.
    const bool isOnDisk = std::ranges::all_of(
        ids, [&](const std::string& id) { return legacy.contains(id) || stored.contains(id); });
    if (isOnDisk) break;
    // Waits in real time, so the check goes on while the game's own time stands still.
    co_await RealSeconds(SaveCheckSeconds);
  }
  MarkClaimed(std::move(ids));
}

void WDOfferWallManager::MarkClaimed(std::set<std::string> ids) {
  // Copied before the call, because the lambda below moves the ids away and the order in which
  // arguments are evaluated is not fixed.
  const std::vector<std::string> rewardIds(ids.begin(), ids.end());
  Tapjoy::Service::MarkRewardsClaimed(
      this, rewardIds,
      [ids = std::move(ids)](const Tapjoy::MarkRewardsClaimedResponse&) {
        // The backend has accepted the claim, so the guards can go. If the request fails they
        // stay, and a later check claims the same ids again without paying them twice.
        if (User* user = Player()) {
          for (const std::string& id : ids) user->RemoveCreditedOfferWallRewardId(id);
        }
        std::set<std::string> legacy = LegacyCreditedIds();
        const size_t before = legacy.size();
        for (const std::string& id : ids) legacy.erase(id);
        if (legacy.size() != before) StoreLegacyCreditedIds(legacy);
      },
      {});
}

void WDOfferWallManager::NotifyUserOfEarnedCurrency(const CurrencyAmounts& currencyAmounts,
                                                    std::optional<WDStoreItemTag> /*tag*/) {
  const auto amountOf = [&](std::string_view key) {
    const auto found = currencyAmounts.find(key);
    // A currency that is not in the map counts as 0.
    return found == currencyAmounts.end() ? int64_t{0} : found->second;
  };
  const int64_t cash = amountOf(CashKey);
  const int64_t premium = amountOf(PremiumKey);
  // With nothing above 0 there is no popup. Otherwise a negative amount is shown as 0, so cash -5
  // with premium 10 reads as 0 and 10.
  if ((cash <= 0 && premium <= 0) || !ScreenManager::Instance) return;
  ScreenManager::Instance->CreateRewardPopup(static_cast<int>(std::max<int64_t>(cash, 0)),
                                             static_cast<int>(std::max<int64_t>(premium, 0)),
                                             "SUCCESS");
}
