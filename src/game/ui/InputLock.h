// Shuts the player out while something must not be interrupted. Holders nest; InputThief shows it.
#pragma once

#include <optional>

#include "game/foundation/localisation/LocalizedString.h"

namespace Utils::InputLock {

// A hidden lock shows no veil and no message.
void Lock(bool isHidden);
void Lock(std::optional<LocalizedString> message, bool isHidden);
void Lock(std::optional<LocalizedString> message, float timeScale);
void Lock(std::optional<LocalizedString> message, bool isHidden, float timeScale);
// Gives up one level, or all with `force`. The time scale is set once none is left.
void Unlock(bool force, float timeScale);

bool IsLocked();
bool IsHidden();
const std::optional<LocalizedString>& Message();

}  // namespace Utils::InputLock
