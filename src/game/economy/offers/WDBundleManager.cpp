/*
 * Turns the configuration's list of bundle ids into store items that have an end and pictures. A
 * new configuration replaces the list, settles the end of each item it can find and starts a
 * routine for that item's pictures. A picture is looked for in memory, then on disk, then on the
 * network; a downloaded one enters memory at once and reaches the disk when the game pauses or
 * quits. The picture routines share _isDownloading to take turns. Items are looked up through
 * WDStoreItemManager, which must exist before a configuration is handled for ends and pictures to
 * be set.
 */
#include "game/economy/offers/WDBundleManager.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <utility>

#include "engine/base/Strings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "game/data/player/UserDataManager.h"
#include "game/economy/store/WDStoreItemManager.h"
#include "game/foundation/config/WDDynamicData.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/localisation/iLoc.h"
#include "platform/Platform.h"

PLAIN_COMPONENT(WDBundleManager);

namespace {

using Wendrel::Utils::DateTime;

constexpr std::string_view BundlesKey = "active_bundles";
constexpr std::string_view BundleIdsKey = "bundle_ids";
// Added to a picture's settings key to make a second key, whose value is the size as
// "width,height", for example "512,256".
constexpr std::string_view DimensionsSuffix = "dimensions";
constexpr std::string_view FallbackFile = "english.png";
constexpr float DownloadWaitStep = 0.1f;
constexpr int AdultAge = 18;

// The picture's file name is the current language's name in lower case, so a language named
// "French" gives "french.png". Without a localisation instance it is "english.png".
std::string LanguageFile() {
  const std::string language =
      iLoc::Instance ? ToLowerAscii(iLoc::NameOf(iLoc::Instance->CurLanguage())) : "english";
  return language + ".png";
}

// A path of the configuration without a host is one of our content host's.
std::string Resolve(const std::string& url) {
  if (!url.starts_with("/")) return url;
  return platform::Current().Deployment().Origin("contentHost") + url;
}

// The folder word inside the address decides which picture of the item is meant, and the first
// match wins. The whole address is searched, so the base path must not contain one of these words
// itself. An address with none of them has no slot.
std::shared_ptr<Texture>* SlotFor(WDStoreItem& item, const std::string& url) {
  if (url.find("interstitial") != std::string::npos) return &item.InterstitialTexture;
  if (url.find("hud") != std::string::npos) return &item.HudTexture;
  if (url.find("storeitem") != std::string::npos) return &item.StoreItemTexture;
  return nullptr;
}

// A player whose data is not loaded counts as not adult, so link bundles stay hidden until the age
// is known.
bool IsAdult() {
  return UserDataManager::Instance && UserDataManager::Instance->userData &&
         UserDataManager::Instance->userData->age() >= AdultAge;
}

}  // namespace

void WDBundleManager::WDAwake() {
  Instance = this;
  // The configuration already at hand is handled directly, because the subscription below brings
  // only later downloads.
  OnDataDownloaded(WDDynamicData::GetDynamicData());
  WDDynamicData::OnDataDownloaded.Subscribe(this, &WDBundleManager::OnDataDownloaded);
}

void WDBundleManager::OnDestroy() {
  WDDynamicData::OnDataDownloaded.Unsubscribe(this);
  // Cleared only if it still points here, so that a manager which has taken over in the meantime
  // is not lost.
  if (Instance == this) Instance = nullptr;
}

void WDBundleManager::OnApplicationPause(bool paused) {
  if (paused) KeepDownloadedPictures();
}

void WDBundleManager::OnApplicationQuit() { KeepDownloadedPictures(); }

void WDBundleManager::KeepDownloadedPictures() {
  // The map is emptied before the writing starts, so a pause followed by a quit encodes each
  // picture once. One that fails to be written is not put back.
  for (const auto& [key, picture] : std::exchange(_picturesToKeep, {})) {
    CacheTextureToDisk(*picture, key);
  }
}

void WDBundleManager::OnDataDownloaded(const engine::JsonView& configuration) {
  // Cleared before anything can return, so a configuration without a usable list leaves no bundles
  // on offer instead of the previous ones.
  _activeBundleIds.clear();
  if (!configuration.IsObject() || !configuration.Has(BundlesKey)) {
    Logger::Info("No active_bundles found in OnDataDownloaded");
    return;
  }
  try {
    const engine::JsonView bundles = configuration[BundlesKey];
    if (!bundles.IsObject() || !bundles.Has(BundleIdsKey)) {
      Logger::Warning("No bundle_ids found in active_bundles");
      return;
    }
    // If the value is not a list of strings and the conversion throws, the assignment does not
    // happen and the list stays empty.
    _activeBundleIds = bundles[BundleIdsKey].AsList<std::string>();
  } catch (const std::exception& e) {
    Logger::Error(e.what());
    return;
  }
  for (const std::string& id : _activeBundleIds) {
    const auto item = WDStoreItemManager::Instance
                          ? WDStoreItemManager::Instance->GetWDStoreItemByItemId(id)
                          : nullptr;
    if (!item) {
      Logger::Warning("Item in active bundles not found in iap_data: " + id);
      continue;
    }
    // The end is set before the pictures are asked for, so a bundle can be on offer while its
    // pictures are still on their way.
    UpdateExpirationDateForItem(*item);
    StartRoutine(GetImagesForStoreItem(item, nullptr));
  }
}

// The end comes from the first source that applies: the one stored under the item's id, then a
// window counted from now, then the fixed date. With a window of 3600 seconds first seen at 12:00,
// 13:00 is stored; a restart at 12:40 reads 13:00 again instead of moving on to 13:40. An item
// with none of the three keeps the end it has.
void WDBundleManager::UpdateExpirationDateForItem(WDStoreItem& item) {
  const DateTime now = DateTime::Now();
  // A missing window counts as 0 seconds, which makes windowEnd equal to now and therefore already
  // over.
  const DateTime windowEnd = now.AddSeconds(item.expirationTimeSecs.value_or(0));
  platform::Settings& settings = platform::Current().Settings();
  if (settings.Has(item.storeItemId)) {
    item.actualExpirationDate =
        DateTime::TryParse(settings.GetString(item.storeItemId)).value_or(windowEnd);
  } else if (item.expirationTimeSecs && *item.expirationTimeSecs > 0) {
    // The window ends at the moment that is kept, to the second, so that it ends alike in this
    // run, after a new download and after a restart.
    const std::string end = windowEnd.ToString();
    item.actualExpirationDate = DateTime::TryParse(end).value_or(windowEnd);
    settings.SetString(item.storeItemId, end);
  } else if (!item.expirationDate.empty()) {
    // An unreadable date becomes the present moment, which GetMyActiveBundles no longer counts as
    // running.
    item.actualExpirationDate = DateTime::TryParse(item.expirationDate).value_or(now);
  }
}

std::vector<std::shared_ptr<WDStoreItem>> WDBundleManager::GetMyActiveBundles() const {
  std::vector<std::shared_ptr<WDStoreItem>> bundles;
  if (!WDStoreItemManager::Instance) return bundles;
  const DateTime now = DateTime::Now();
  const bool isAdult = IsAdult();
  for (const std::string& id : _activeBundleIds) {
    const auto item = WDStoreItemManager::Instance->GetWDStoreItemByItemId(id);
    // Two ids can lead to the same item, so the comparison is by item and not by id. Ids without
    // an item are skipped here and stay in the list, since they may be found on a later call.
    if (!item || std::find(bundles.begin(), bundles.end(), item) != bundles.end()) continue;
    const bool isRunning = item->actualExpirationDate && *item->actualExpirationDate > now;
    // A bundle with an external link is offered to adults even when its end has passed or was
    // never set.
    const bool isLink = isAdult && !item->externalUrl.empty();
    if (isRunning || isLink) bundles.push_back(item);
  }
  return bundles;
}

Routine WDBundleManager::GetImagesForStoreItem(
    std::shared_ptr<WDStoreItem> item,
    std::function<void(const std::shared_ptr<WDStoreItem>&)> callback) {
  float waited = 0;
  // Waits in steps of 0.1 seconds while another item's pictures load. After about a hundred steps
  // it goes ahead regardless, so one stuck download cannot hold up the rest for good.
  while (_isDownloading && waited <= DownloadWaitSeconds) {
    co_await Seconds(DownloadWaitStep);
    waited += DownloadWaitStep;
  }
  // Without an address there is nothing to load, and the callback is not called.
  if (item->imageUrlPath.empty()) {
    _isDownloading = false;
    co_return;
  }
  _isDownloading = true;
  std::string base = item->imageUrlPath;
  // The slash is added when absent, so "/shop/spring" and "/shop/spring/" both lead to
  // "/shop/spring/hud/french.png".
  if (!base.ends_with("/")) base += "/";
  const std::string filename = LanguageFile();
  for (const char* folder : {"interstitial/", "hud/", "storeitem/"})
    co_await PutImageFromUrlIntoItem(base + folder, filename, item, false);
  // Each language picture has been tried by now, but a fallback runs as a routine of its own, so
  // its picture may reach the item after this call.
  if (callback) callback(item);
  _isDownloading = false;
}

Routine WDBundleManager::PutImageFromUrlIntoItem(std::string url, std::string filename,
                                                 std::shared_ptr<WDStoreItem> item,
                                                 bool isSecondTry) {
  const std::string fullPath = url + filename;
  const std::string langPath = url + LanguageFile();
  // A slot that is already filled ends the work, so a repeated configuration does not load the
  // same item's pictures again.
  if (const auto* slot = SlotFor(*item, url); slot && *slot) co_return;
  CheckForLocallyCachedTexture(fullPath);
  if (const auto cached = _cachedImages.find(fullPath); cached != _cachedImages.end()) {
    AttachTextureToItem(*item, cached->second, url);
    co_return;
  }
  // Two fields are needed because a null picture is itself an answer: isIn says that the fetch has
  // ended, picture whether it succeeded. The struct is shared with the callback, which can still
  // write to it if this routine has gone.
  struct Answer {
    bool isIn = false;
    std::shared_ptr<Texture> picture;
  };
  const auto answer = std::make_shared<Answer>();
  // Only the fetch uses the resolved address; both caches are keyed by the address as the
  // configuration gives it.
  platform::Current().Pictures().Fetch(Resolve(fullPath), this,
                                       [answer](std::shared_ptr<Texture> picture) {
                                         answer->picture = std::move(picture);
                                         answer->isIn = true;
                                       });
  co_await Until([answer] { return answer->isIn; });
  if (const std::shared_ptr<Texture> picture = answer->picture) {
    Logger::Info("Successfully downloaded image at " + fullPath);
    AttachTextureToItem(*item, picture, url);
    // Filed under the language's address even when the fallback was fetched. If "hud/french.png"
    // fails and "hud/english.png" arrives, it is kept as "hud/french.png", and the next lookup
    // finds it without failing first.
    _cachedImages[langPath] = picture;
    _picturesToKeep[langPath] = picture;
    co_return;
  }
  Logger::Warning("Failed to download image at " + fullPath);
  // Only the first try starts another, so a picture is fetched at most twice. For English the
  // second try asks for the same address again.
  if (!isSecondTry)
    StartRoutine(PutImageFromUrlIntoItem(url, std::string(FallbackFile), item, true));
}

void WDBundleManager::CheckForLocallyCachedTexture(const std::string& fullPath) {
  platform::Settings& settings = platform::Current().Settings();
  if (_cachedImages.contains(fullPath) || !settings.Has(fullPath)) return;
  const platform::DataFolder& files = platform::Current().Files();
  const std::string dimensionsKey = fullPath + std::string(DimensionsSuffix);
  const std::string fileName = settings.GetString(fullPath);
  // Drops both settings and the file together, so that no entry is left pointing at nothing. The
  // file is deleted only if its name is the one this cache gives to that address.
  const auto forget = [&] {
    settings.Delete(fullPath);
    settings.Delete(dimensionsKey);
    try {
      if (fileName == CacheFileNameFor(fullPath) && files.Exists(fileName)) files.Delete(fileName);
    } catch (const std::exception& e) {
      Logger::Warning(e.what());
    }
  };
  // Only a name of the kind that this cache writes is read, so a stored setting cannot reach
  // another file of the folder.
  std::optional<std::string> bytes;
  if (fileName == CacheFileNameFor(fullPath)) {
    try {
      bytes = files.Read(fileName);
    } catch (const std::exception& e) {
      Logger::Warning(e.what());
    }
  }
  const std::vector<std::string> dimensions = Split(settings.GetString(dimensionsKey), ',');
  try {
    if (!bytes) throw std::runtime_error("the cached picture is missing");
    Image image = Image::Decode(*bytes, fileName);
    // With "512,256" stored, the decoded picture must be 512 wide and 256 high. Any other size, or
    // a text without exactly two parts, is treated as a miss.
    if (dimensions.size() != 2 || std::to_string(image.Width()) != dimensions[0] ||
        std::to_string(image.Height()) != dimensions[1])
      throw std::runtime_error("the cached picture has another size than was stored");
    _cachedImages[fullPath] = std::make_shared<Texture>(std::move(image));
  } catch (const std::exception& e) {
    // A cache miss: the picture is fetched again.
    Logger::Warning("Cached picture " + fileName + " is unusable: " + e.what());
    forget();
    return;
  }
  namespace fs = std::filesystem;
  // With an error code the call does not throw. If the file's time cannot be read, the picture
  // just loaded stays in use and its age is not judged.
  std::error_code error;
  const auto written = fs::last_write_time(files.PathOf(fileName), error);
  if (error) return;
  const auto age = fs::file_time_type::clock::now() - written;
  Logger::Info("File written: " + std::to_string(written.time_since_epoch().count()));
  // Only the settings and the file go; the texture loaded above stays in the memory cache for this
  // run. It is not queued for writing again, so a later run has to fetch it.
  if (age > std::chrono::days(CacheDays)) forget();
}

void WDBundleManager::CacheTextureToDisk(const Texture& texture, const std::string& key) {
  const std::string fileName = CacheFileNameFor(key);
  try {
    // The file is written before the settings, so a failed write never leaves a new entry that
    // names a file which was not stored.
    platform::Current().Files().Replace(fileName, texture.Pixels().EncodePng());
  } catch (const std::exception& e) {
    Logger::Warning("Could not keep the picture " + fileName + ": " + e.what());
    return;
  }
  platform::Settings& settings = platform::Current().Settings();
  settings.SetString(key, fileName);
  settings.SetString(key + std::string(DimensionsSuffix),
                     std::to_string(texture.Size().x) + "," + std::to_string(texture.Size().y));
}

void WDBundleManager::AttachTextureToItem(WDStoreItem& item, std::shared_ptr<Texture> texture,
                                          const std::string& url) {
  // A picture whose address matches no slot is dropped without a message.
  if (auto* slot = SlotFor(item, url)) *slot = std::move(texture);
}

// For "/shop/spring/hud/french.png" the last three parts give "spring_hud_french.png". Empty parts
// from leading or doubled slashes are left out first, and an address with no parts at all gives
// "error".
std::string WDBundleManager::CacheFileNameFor(const std::string& key) {
  std::vector<std::string> parts = Split(key, '/');
  std::erase_if(parts, [](const std::string& part) { return part.empty(); });
  if (parts.empty()) return "error";
  std::string name;
  for (size_t i = parts.size() > 3 ? parts.size() - 3 : 0; i < parts.size(); ++i) {
    if (!name.empty()) name += "_";
    name += parts[i];
  }
  // Nothing of another player's address may climb out of the folder or hide a file.
  for (char& c : name) {
    // Besides letters, digits, "-", "_" and "." each character becomes "_". The cast is needed
    // because std::isalnum is undefined for negative char values.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.') c = '_';
  }
  // A leading dot is replaced too, so ".." becomes "_.". The name cannot be empty here, since
  // empty parts were removed above.
  if (name.front() == '.') name.front() = '_';
  return name;
}
