/*
 * Runs the load and show cycle of an ad unit against the platform's ads service. `isAdAvailable`
 * steers it: a successful load sets it, a failed load or a completed show clears it, and a show
 * asked for while it is false becomes a load. The service answers through callbacks that call
 * virtual methods, so the interstitial and rewarded units can add their own endings to the base's
 * bookkeeping. An answer changes the flag only when its id equals `ADUnitId`.
 */
#include "game/economy/ads/OBAdUnit.h"

#include "engine/scene/Schema.h"
#include "game/economy/ads/IOBAdsListener.h"
#include "game/foundation/core/Logger.h"
#include "platform/Platform.h"

COMPONENT(OBAdUnit) { FIELDS(AndroidAdUnitId, IOSAdUnitId); }
COMPONENT(OBInterstitialAd) { schema.Extends<OBAdUnit>(); }
COMPONENT(OBRewardedAd) { schema.Extends<OBAdUnit>(); }

namespace {

Wendrel::Logger& UnitLogger() {
  static Wendrel::Logger logger("OBAdUnit");
  return logger;
}

}  // namespace

void OBAdUnit::Init(const std::string& androidAdId, const std::string& iosAdId) {
  AndroidAdUnitId = androidAdId;
  IOSAdUnitId = iosAdId;
  // No build of this game runs on an iPhone yet.
  ADUnitId = AndroidAdUnitId;
  // `ADUnitId` must be set by now: the load asks for the ad by it, and the answer is compared with
  // it.
  LoadAd();
}

void OBAdUnit::Init(const std::string& androidAdId, const std::string& iosAdId,
                    IOBAdsListener* listener, Owner owner) {
  // The listener is stored before the other Init starts the load, so it is in place for whatever
  // the service answers.
  _listener = listener;
  _listenerOwner = std::move(owner);
  Init(androidAdId, iosAdId);
}

void OBAdUnit::LoadAd() {
  UnitLogger().Info("Loading Ad: " + ADUnitId);
  if (isAdAvailable) return;
  platform::Current().Ads().Load(
      ADUnitId, this,
      {.loaded = [this](const std::string& id) { OnAdLoaded(id); },
       .failed = [this](const std::string& id, Error error,
                        const std::string& message) { OnAdFailedToLoad(id, error, message); }});
}

void OBAdUnit::ShowAd() {
  UnitLogger().Info("Showing Ad: " + ADUnitId);
  // With no ad ready this call only fetches one. Nothing is shown when it arrives; the caller has
  // to ask again, and an interstitial's callback stays stored until a later show ends.
  if (!isAdAvailable) return LoadAd();
  platform::Current().Ads().Show(
      ADUnitId, this,
      {.failure = [this](const std::string& id, Error error,
                         const std::string& message) { OnShowFailure(id, error, message); },
       .start = [this](const std::string& id) { OnShowStart(id); },
       .click = [this](const std::string& id) { OnShowClick(id); },
       .complete = [this](const std::string& id,
                          Completion completion) { OnShowComplete(id, completion); }});
}

void OBAdUnit::OnAdLoaded(const std::string& placementId) {
  if (placementId == ADUnitId) isAdAvailable = true;
}

void OBAdUnit::OnAdFailedToLoad(const std::string& placementId, Error /*error*/,
                                const std::string& message) {
  UnitLogger().Info("Failed to load " + placementId + ": " + message);
  // No retry is started here. The next LoadAd or ShowAd asks the service again.
  if (placementId == ADUnitId) isAdAvailable = false;
}

void OBAdUnit::OnShowFailure(const std::string& /*placementId*/, Error /*error*/,
                             const std::string& /*message*/) {}

void OBAdUnit::OnShowStart(const std::string& /*placementId*/) {}

void OBAdUnit::OnShowClick(const std::string& /*placementId*/) {}

void OBAdUnit::OnShowComplete(const std::string& placementId, Completion /*completion*/) {
  if (placementId != ADUnitId) return;
  // The flag must fall before LoadAd, which returns at once while it is set; in the other order no
  // further ad would be fetched.
  isAdAvailable = false;
  LoadAd();
}

// Interstitials

void OBInterstitialAd::OnShowFailure(const std::string& placementId, Error error,
                                     const std::string& message) {
  OBAdUnit::OnShowFailure(placementId, error, message);
  if (placementId == ADUnitId) End();
}

void OBInterstitialAd::OnShowComplete(const std::string& placementId, Completion completion) {
  // The base goes first, so the next ad has been asked for by the time the caller hears that this
  // one is over.
  OBAdUnit::OnShowComplete(placementId, completion);
  if (placementId == ADUnitId) End();
}

void OBInterstitialAd::End() {
  // The callback is taken out before it runs, so it is heard once, and a new one that it sets for
  // the following show is not wiped afterwards.
  if (const auto onEnded = std::exchange(_onEnded, {})) onEnded();
}

// Rewarded videos

void OBRewardedAd::OnShowFailure(const std::string& placementId, Error /*error*/,
                                 const std::string& /*message*/) {
  // Listener() gives null when no listener was set or its owner no longer holds, and the failure
  // is then dropped.
  if (IOBAdsListener* listener = Listener()) listener->RewardedVideoAdFailedToShow(placementId);
}

void OBRewardedAd::OnShowComplete(const std::string& placementId, Completion completion) {
  OBAdUnit::OnShowComplete(placementId, completion);
  if (placementId != ADUnitId) return;
  if (IOBAdsListener* listener = Listener()) {
    // Only `Completed` counts as watched; every other completion reaches the listener as false.
    listener->RewardedVideoAdCompleted(std::nullopt, completion == Completion::Completed);
  }
}
