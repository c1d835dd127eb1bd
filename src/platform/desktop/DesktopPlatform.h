// The platform on a Linux desktop. The application makes one, ahead of the world.
#pragma once

#include <filesystem>
#include <string>

#include "platform/Platform.h"
#include "platform/Tasks.h"
#include "platform/cloud/RecordStore.h"
#include "platform/desktop/DesktopAdPlayer.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopHttp.h"
#include "platform/desktop/DesktopOfferWall.h"
#include "platform/desktop/DesktopSecrets.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/desktop/FolderLock.h"

namespace platform {

// The baked content that ships with the program: share/stallory/content beside its bin folder where
// it is installed, else the build's content folder beside its bin.
std::filesystem::path ShippedContentFolder();

class DesktopPlatform : public Platform {
 public:
  // Makes what answers the default hosts. It is called once the data folder is ours alone.
  using BackendFactory = std::function<HttpHandler(const DataFolder&, const platform::Deployment&)>;

  struct Options {
    std::filesystem::path dataFolder;  // Empty: "stallory" in the user's data home.
    std::filesystem::path contentFolder;
    std::filesystem::path deploymentFile;  // Overrides the content's settings.
    std::string locale;                    // As in "fr_FR". Empty: the system's.
    BackendFactory makeBackend;
    // For the driver and tests. Nothing is opened, and the keyring and the clipboard are left
    // alone. Every answer arrives in the very next Update, which waits for it if it must.
    bool isSimulated = false;
  };

  // Throws when the game cannot start, with a text for the player.
  explicit DesktopPlatform(const Options& options);

  const platform::Deployment& Deployment() const override { return _deployment; }
  DesktopDevice& Device() override { return _device; }
  DataFolder& Files() override { return _folder; }
  platform::Settings& Settings() override { return _settings; }
  SecretStore& Secrets() override { return _secrets; }
  HttpClient& Http() override { return _http; }
  PictureFetcher& Pictures() override { return _pictures; }
  BundleCache& Bundles() override { return _bundles; }
  CloudIdentity& Identity() override { return _identity; }
  CloudSync& Sync() override { return _sync; }
  DesktopStore& Store() override { return _store; }
  DesktopAdPlayer& Ads() override { return _ads; }
  DesktopOfferWall& OfferWall() override { return _offerWall; }

  void Update() override;
  // Waits and delivers until nothing is under way any more.
  void RunUntilIdle();

 private:
  bool _isSimulated;
  platform::Deployment _deployment;
  DataFolder _folder;
  FolderLock _lock;
  Tasks _tasks;
  DesktopDevice _device;
  platform::Settings _settings;
  DesktopSecrets _secrets;
  DesktopHttp _http;
  PictureFetcher _pictures;
  BundleCache _bundles;
  CloudProtocol _protocol;
  RecordStore _records;
  CloudIdentity _identity;
  CloudSync _sync;
  DesktopStore _store;
  DesktopAdPlayer _ads;
  DesktopOfferWall _offerWall;
};

}  // namespace platform
