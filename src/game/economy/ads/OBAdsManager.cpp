/*
 * Starts the platform's ads service and stands between it and the rest of the game. Awake settles
 * the game ids; Init stores the listener, sends the consent choice and starts the service; and the
 * service's success creates the two ad units, which begin loading at once. Show calls and
 * availability queries go to the first unit of each kind, and until there is one they do nothing
 * or answer false. Rewarded results come back to this object as the unit's listener and go on to
 * the listener given to Init.
 */
#include "game/economy/ads/OBAdsManager.h"

#include "engine/scene/Schema.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/economy/ads/OBAdUnit.h"
#include "game/foundation/core/Logger.h"
#include "platform/Platform.h"

COMPONENT(OBAdsManager) { FIELDS(androidGameId, iOSGameId, testMode); }

namespace {

constexpr std::string_view InterstitialUnit = "video";
constexpr std::string_view RewardedUnit = "rewardedVideo";
constexpr std::string_view TargetingMetaData = "targeting";
constexpr std::string_view PersonalisedAdsKey = "allowPersonalizedAds";
constexpr std::string_view AdUnitsName = "AdUnits";

Wendrel::Logger& AdsLogger() {
  static Wendrel::Logger logger("OBAdsManager");
  return logger;
}

// The ids of our own account, for a deployment that names none. An empty one keeps the service off.
constexpr std::string_view DefaultAndroidGameId = "stallory-android";
constexpr std::string_view DefaultIOSGameId = "stallory-ios";

// An exception from the lookup gives the fallback. A text that comes back empty without one stays
// empty and is not replaced by the default.
std::string DeploymentText(std::string_view key, std::string_view fallback) {
  try {
    return platform::Current().Deployment().Text(key);
  } catch (const std::exception&) {
    return std::string(fallback);
  }
}

}  // namespace

void OBAdsManager::Awake() {
  // An id already set on the component wins; the deployment is asked only when the field is empty.
  if (androidGameId.empty()) {
    androidGameId = DeploymentText(AndroidGameIdSetting, DefaultAndroidGameId);
  }
  if (iOSGameId.empty()) iOSGameId = DeploymentText(IOSGameIdSetting, DefaultIOSGameId);
}

void OBAdsManager::Init(IOBAdsListener* listener, Owner owner) {
  _adsListener = listener;
  _listenerOwner = std::move(owner);
  // The Android id serves every platform.
  gameId = androidGameId;
  // The choice is sent before Initialize, so the service has it when it starts. It also comes
  // before the early return, so a service that is already running still hears the current choice.
  SetAdOptin();
  platform::AdPlayer& ads = platform::Current().Ads();
  if (!ads.IsSupported() || ads.IsInitialized()) return;
  ads.Initialize(
      gameId, testMode, this,
      {.complete = [this] { OnInitializationComplete(); },
       .failed = [this](platform::AdPlayer::Error error,
                        const std::string& message) { OnInitializationFailed(error, message); }});
}

void OBAdsManager::SetAdOptin() {
  platform::Current().Ads().SetMetaData(std::string(TargetingMetaData),
                                        std::string(PersonalisedAdsKey), IsOptin());
}

bool OBAdsManager::IsOptin() {
  // A player who has not answered counts as declining: a missing setting reads as 0, and any other
  // number means acceptance.
  return platform::Current().Settings().GetInt(PlayerPrefKeys::AcceptedDataCollection, 0) != 0;
}

void OBAdsManager::OnInitializationComplete() {
  isInitialised = true;
  // The units live beside the wrapper, on an object of their own under it, so that the managers'
  // object keeps the components that start-up gave it.
  Ref<Object> units = GetObject().Find(AdUnitsName);
  if (!units) units = Object::Create(std::string(AdUnitsName), GetObject());
  const Ref<OBInterstitialAd> interstitial = units->Add<OBInterstitialAd>();
  interstitialAds.push_back(interstitial);
  interstitial->Init(std::string(InterstitialUnit), std::string(InterstitialUnit));
  const Ref<OBRewardedAd> rewarded = units->Add<OBRewardedAd>();
  rewardedAds.push_back(rewarded);
  // The first `this` is the listener and the second its owner, which the unit tests before each
  // report, so that it does not call a manager that is gone.
  rewarded->Init(std::string(RewardedUnit), std::string(RewardedUnit), this, this);
}

void OBAdsManager::OnInitializationFailed(platform::AdPlayer::Error /*error*/,
                                          const std::string& message) {
  // No units are created on this path, so the availability queries keep answering false.
  isInitialised = false;
  AdsLogger().Warning("The ads service did not start: " + message);
}

bool OBAdsManager::IsRewardedVideoAdAvailable() const {
  // The order matters: `front()` may not be called on an empty vector, and the Ref must be tested
  // before the unit's flag is read through it.
  return isInitialised && !rewardedAds.empty() && rewardedAds.front() &&
         rewardedAds.front()->isAdAvailable;
}

bool OBAdsManager::IsVideoAdAvailable() const {
  return isInitialised && !interstitialAds.empty() && interstitialAds.front() &&
         interstitialAds.front()->isAdAvailable;
}

void OBAdsManager::ShowRewardedVideoAd() {
  // A unit with no ad ready fetches one instead of showing, so ask IsRewardedVideoAdAvailable
  // first when a video has to appear now.
  if (!rewardedAds.empty() && rewardedAds.front()) rewardedAds.front()->ShowAd();
}

void OBAdsManager::ShowInterstitialAd(std::function<void()> onEnded) {
  if (interstitialAds.empty() || !interstitialAds.front()) return;
  // Set before the show, so that an ending reported straight away still finds it. It replaces a
  // callback that is still waiting from an earlier call.
  interstitialAds.front()->SetOnEnded(std::move(onEnded));
  interstitialAds.front()->ShowAd();
}

void OBAdsManager::RewardedVideoAdCompleted(const std::optional<Corvessa::AdsPlacement>& placement,
                                            bool isCompleted) {
  // Listener() tests the owner, so a result that arrives after the owner has gone is dropped.
  if (IOBAdsListener* listener = Listener())
    listener->RewardedVideoAdCompleted(placement, isCompleted);
}

void OBAdsManager::RewardedVideoAdFailedToShow(const std::string& adId) {
  if (IOBAdsListener* listener = Listener()) listener->RewardedVideoAdFailedToShow(adId);
}
