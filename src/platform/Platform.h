// The game's one way to what a phone provides. All of it is for the main thread, and every answer
// arrives there at the start of a later frame, unless its owner has gone.
#pragma once

#include "platform/ads/AdPlayer.h"
#include "platform/cloud/CloudIdentity.h"
#include "platform/cloud/CloudSync.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Device.h"
#include "platform/device/SecretStore.h"
#include "platform/device/Settings.h"
#include "platform/net/BundleCache.h"
#include "platform/net/HttpClient.h"
#include "platform/net/PictureFetcher.h"
#include "platform/offerwall/OfferWall.h"
#include "platform/store/Store.h"
#include "platform/wire/Deployment.h"

namespace platform {

class Platform {
 public:
  Platform();
  virtual ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  virtual const platform::Deployment& Deployment() const = 0;
  virtual platform::Device& Device() = 0;
  virtual DataFolder& Files() = 0;
  virtual platform::Settings& Settings() = 0;
  virtual SecretStore& Secrets() = 0;
  virtual HttpClient& Http() = 0;
  virtual PictureFetcher& Pictures() = 0;
  virtual BundleCache& Bundles() = 0;
  virtual CloudIdentity& Identity() = 0;
  virtual CloudSync& Sync() = 0;
  virtual platform::Store& Store() = 0;
  virtual platform::AdPlayer& Ads() = 0;
  virtual platform::OfferWall& OfferWall() = 0;

  // Delivers the answers that have arrived. PlatformSystem calls it in each frame.
  virtual void Update() = 0;
};

// The oldest platform that exists; only tests make a second. Throws when there is none.
Platform& Current();

}  // namespace platform
