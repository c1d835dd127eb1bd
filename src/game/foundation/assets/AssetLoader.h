// Loads whatever the game asks for by path: from a downloaded bundle when one holds it, else from
// the built-in content.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/render/Model.h"
#include "engine/scene/Prefab.h"
#include "game/Engine.h"
#include "game/foundation/assets/AssetBundles.h"

namespace WDCore::AssetLoader {

using Suffixes = std::vector<std::string_view>;

// A template or a component on one is held by a Ref; every other asset is shared.
template <class T>
using Loaded = std::conditional_t<std::same_as<T, Object> || std::derived_from<T, Component>,
                                  Ref<T>, std::shared_ptr<T>>;

bool EndWithValidSuffix(std::string_view assetPath, const Suffixes& validSuffixes);
// The names under which a bundle may hold the asset, in the order in which they are tried.
std::vector<std::string> BundleCandidates(std::string_view assetPath,
                                          const Suffixes& validSuffixes);
void WarnOfMissingAsset(std::string_view assetPath);

// A damaged asset is logged as an error, and counts as not being there.
template <class T>
Loaded<T> LoadAssetFromBundle(const std::string& assetPath) {
  Loaded<T> asset;
  if (const auto bundle = AssetBundles::GetAssetBundleWithAsset(assetPath)) {
    Log::Guard("in an asset bundle", [&] {
      if constexpr (std::same_as<T, Object>) {
        asset = Prefab::Template(assetPath, *bundle->Load<JsonView>(assetPath));
      } else {
        asset = bundle->template Load<T>(assetPath);
      }
    });
  }
  return asset;
}

template <class T>
Loaded<T> LoadAsset(std::string_view assetPath, const Suffixes& validSuffixes) {
  for (const std::string& candidate : BundleCandidates(assetPath, validSuffixes)) {
    if (auto asset = LoadAssetFromBundle<T>(candidate)) return asset;
  }
  if constexpr (std::same_as<T, Object>) {
    if (Prefab::Exists(assetPath)) return Prefab::Load(assetPath);
  } else {
    if (Assets::Exists<std::remove_const_t<T>>(assetPath)) return Assets::Load<T>(assetPath);
  }
  WarnOfMissingAsset(assetPath);
  return nullptr;
}

// Nothing, with a warning, when it is nowhere. Load<Object> answers a template.
template <class T>
Loaded<T> Load(std::string_view assetPath) {
  using Plain = std::remove_const_t<T>;
  if constexpr (std::derived_from<T, Component>) {
    const Ref<Object> holder = LoadAsset<Object>(assetPath, {".prefab"});
    return holder ? holder->Get<T>() : nullptr;
  } else if constexpr (std::same_as<Plain, Texture>) {
    return LoadAsset<T>(assetPath, {".png", ".tga", ".psd"});
  } else if constexpr (std::same_as<Plain, TextAsset>) {
    return LoadAsset<T>(assetPath, {".txt"});
  } else if constexpr (std::same_as<Plain, Object> || std::same_as<Plain, Material> ||
                       std::same_as<Plain, Model>) {
    return LoadAsset<T>(assetPath, {".prefab", ".mat", ".fbx", ".txt"});
  } else {
    return LoadAsset<T>(assetPath, {".asset"});
  }
}

}  // namespace WDCore::AssetLoader
