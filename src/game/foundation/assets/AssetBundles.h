// The asset bundles that start-up downloads, by name. What they hold comes before the built-in
// assets.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Platform.h"

namespace WDCore {

class AssetBundleDownloadFailedException : public std::exception {};

namespace AssetBundles {

using Bundle = std::shared_ptr<const platform::AssetBundle>;

std::string BuildS3AssetBundleRootPath();
constexpr std::string_view Platform() { return "Android"; }
constexpr bool LoadingFromBundles() { return true; }

void ClearScheduledAssetBundleDownloads();
void ScheduleAssetBundleDownload(const std::string& assetBundleName);

// These throw for a name that was not scheduled.
bool IsReady(const std::string& assetBundleName);
bool LoadFailed(const std::string& assetBundleName);
float GetDownloadProgress(const std::string& assetBundleName);
// It also throws before the bundle is ready.
Bundle GetAssetBundle(const std::string& assetBundleName);

// The first ready bundle that holds it, in any case; null when none does.
Bundle GetAssetBundleWithAsset(std::string_view assetPath);
// Throws an AssetBundleDownloadFailedException when one has failed.
bool AllBundlesAreReady();

}  // namespace AssetBundles
}  // namespace WDCore
