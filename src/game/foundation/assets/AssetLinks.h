// Reads a data asset whose members each name another asset by its path.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/base/JsonView.h"
#include "engine/scene/FieldCodec.h"

// Loads these members of `config` from the members of `json` that have their names. Throws a
// ContentError when one is left out or its asset is missing.
#define READ_ASSET_LINKS(...) ENGINE_FOR_EACH(READ_ASSET_LINK, __VA_ARGS__) static_assert(true)
#define READ_ASSET_LINK(name) ReadAssetLink(json[#name], config->name);

template <class T>
void ReadAssetLink(const engine::JsonView& path, std::shared_ptr<T>& asset) {
  if (!engine::Assets::Exists<T>(path.As<std::string>())) path.Fail("missing asset");
  asset = engine::Assets::Get<T>(path.As<std::string>());
}
