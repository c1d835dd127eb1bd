// The check of the phone's permission to track the player across apps. No platform of this game
// asks for it, so the answer is always yes.
#pragma once

#include <functional>

namespace OBAttmanager {

void CheckForPermission(std::function<void(bool)> callBack);
bool IsOptedIn();

}  // namespace OBAttmanager
