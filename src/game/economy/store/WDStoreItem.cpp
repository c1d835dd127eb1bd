#include "game/economy/store/WDStoreItem.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "game/foundation/localisation/iLoc.h"

bool WDStoreItem::HasTag(WDStoreItemTag tag) const {
  if (tags && std::find(tags->begin(), tags->end(), tag) != tags->end()) return true;
  for (const auto& [name, value] : EnumNames(tag)) {
    if (value == static_cast<int>(tag)) return category == name;
  }
  return false;
}

LocalizedString WDStoreItem::LocalizedTitle() const {
  if (iLoc::Instance) {
    const auto own =
        localizedTitles.find(ToLowerAscii(iLoc::NameOf(iLoc::Instance->CurLanguage())));
    if (own != localizedTitles.end()) return LocalizedString::Verbatim(own->second);
  }
  return title.empty() ? LocalizedString() : iLoc::T(title);
}
