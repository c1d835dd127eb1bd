/*
 * Builds a store item from one JSON value of the catalogue and answers questions about its kind
 * and its title. FromJson passes the fields through small readers that skip a missing or null key,
 * so the header's defaults stand for whatever the catalogue leaves out. The item's own id is not
 * part of the value: it is the key the value lies under, and WDStoreItemManager::OnDataDownloaded
 * fills it in afterwards.
 */
#include "game/economy/store/WDStoreItem.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "game/foundation/localisation/iLoc.h"

namespace {

// A key that is missing or null leaves the field as it is.
bool Present(const engine::JsonView& json, std::string_view key) {
  return json.Has(key) && !json[key].IsNull();
}

template <class T>
void Read(const engine::JsonView& json, std::string_view key, T& field) {
  if (Present(json, key)) field = json[key].As<T>();
}

// Chosen over the template for an optional field, so that the JSON is read as a plain int32_t and
// a skipped key leaves the optional empty rather than 0.
void Read(const engine::JsonView& json, std::string_view key, std::optional<int32_t>& field) {
  if (Present(json, key)) field = json[key].As<int32_t>();
}

// By its name, in any case, or by its number.
WDStoreItemTag ReadTag(const engine::JsonView& value) {
  if (!value.IsNumber())
    return static_cast<WDStoreItemTag>(engine::ReadEnum(value, EnumNames(WDStoreItemTag{})));
  // A number must belong to one of the named tags: 2 gives energy, while 13 is past partner_link
  // and fails.
  const int number = value.As<int>();
  for (const auto& [name, tag] : EnumNames(WDStoreItemTag{})) {
    if (tag == number) return static_cast<WDStoreItemTag>(tag);
  }
  value.Fail("there is no such tag");
}

}  // namespace

WDStoreItem WDStoreItem::FromJson(const engine::JsonView& json) {
  if (!json.IsObject()) json.Fail("expected an object");
  WDStoreItem item;
  Read(json, "category", item.category);
  Read(json, "productId", item.productId);
  Read(json, "premium", item.premium);
  Read(json, "cash", item.cash);
  if (Present(json, "cashByTier")) item.cashByTier = json["cashByTier"].AsList<int32_t>();
  Read(json, "energy", item.energy);
  Read(json, "costUsd", item.costUsd);
  Read(json, "title", item.title);
  Read(json, "description", item.description);
  Read(json, "sprite", item.sprite);
  Read(json, "mostPopular", item.mostPopular);
  Read(json, "greatDeal", item.greatDeal);
  Read(json, "bestValue", item.bestValue);
  Read(json, "imageUrlPath", item.imageUrlPath);
  Read(json, "expirationDate", item.expirationDate);
  Read(json, "expirationTimeSecs", item.expirationTimeSecs);
  if (Present(json, "tags")) {
    item.tags.emplace();
    for (const engine::JsonView& tag : json["tags"].Elements()) item.tags->push_back(ReadTag(tag));
  }
  Read(json, "singlePurchaseOnly", item.singlePurchaseOnly);
  Read(json, "showDynamicDiscount", item.showDynamicDiscount);
  Read(json, "showDynamicRewards", item.showDynamicRewards);
  if (Present(json, "localizedTitles")) {
    for (const auto& [language, text] : json["localizedTitles"].Members())
      item.localizedTitles[language] = text.As<std::string>();
  }
  Read(json, "spins", item.spins);
  Read(json, "externalUrl", item.externalUrl);
  return item;
}

bool WDStoreItem::HasTag(WDStoreItemTag tag) const {
  // Tags that lack the wanted one do not end the search: an item tagged cash whose category is
  // "energy" has both tags.
  if (tags && std::find(tags->begin(), tags->end(), tag) != tags->end()) return true;
  for (const auto& [name, value] : EnumNames(tag)) {
    if (value == static_cast<int>(tag)) return category == name;
  }
  return false;
}

LocalizedString WDStoreItem::LocalizedTitle() const {
  if (iLoc::Instance) {
    // The language name is lowered before the lookup, so the keys of localizedTitles have to be in
    // lower case to be found. Such a title is shown as written, whereas the plain title is a
    // localisation key.
    const auto own =
        localizedTitles.find(ToLowerAscii(iLoc::NameOf(iLoc::Instance->CurLanguage())));
    if (own != localizedTitles.end()) return LocalizedString::Verbatim(own->second);
  }
  return title.empty() ? LocalizedString() : iLoc::T(title);
}
