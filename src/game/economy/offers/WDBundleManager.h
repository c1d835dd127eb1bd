// The timed bundles on offer to this player. "active_bundles" of the configuration names them; each
// gets its end (a fixed date, or a window of its own that starts when this player's game first sees
// it) and its three pictures, which are kept in the data folder for 14 days.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/JsonView.h"
#include "game/economy/store/WDStoreItem.h"
#include "game/foundation/core/WDBehaviour.h"

class WDBundleManager : public WDBehaviour {
 public:
  static inline Ref<WDBundleManager> Instance;

  // A cached picture older than this is used once more, then deleted.
  static constexpr int CacheDays = 14;
  // How long an item's pictures wait for the previous item's before they go ahead.
  static constexpr float DownloadWaitSeconds = 10;

  // Nothing sets it.
  bool IsReady() const { return false; }

  void OnDataDownloaded(const engine::JsonView& configuration);
  static void UpdateExpirationDateForItem(WDStoreItem& item);
  // The bundles on offer to this player now, in the configuration's order; each at most once.
  std::vector<std::shared_ptr<WDStoreItem>> GetMyActiveBundles() const;

  Routine GetImagesForStoreItem(std::shared_ptr<WDStoreItem> item,
                                std::function<void(const std::shared_ptr<WDStoreItem>&)> callback);
  Routine PutImageFromUrlIntoItem(std::string url, std::string filename,
                                  std::shared_ptr<WDStoreItem> item, bool isSecondTry);
  // Loads the picture kept for that address into the memory cache; a missing or damaged one is
  // a miss, and forgotten.
  void CheckForLocallyCachedTexture(const std::string& fullPath);
  static void CacheTextureToDisk(const Texture& texture, const std::string& key);
  static void AttachTextureToItem(WDStoreItem& item, std::shared_ptr<Texture> texture,
                                  const std::string& url);
  // The file that keeps the picture of an address: its last three parts joined by "_".
  static std::string CacheFileNameFor(const std::string& key);

 private:
  void WDAwake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  // Writes the pictures downloaded since the last time to the disk cache.
  void KeepDownloadedPictures();

  std::vector<std::string> _activeBundleIds;
  std::map<std::string, std::shared_ptr<Texture>> _cachedImages;
  // By key. Encoding a large picture takes much of a second, so it waits until the game goes to
  // the background or quits, rather than stall the screen that the picture has just arrived on.
  std::map<std::string, std::shared_ptr<Texture>> _picturesToKeep;
  bool _isDownloading = false;
};
