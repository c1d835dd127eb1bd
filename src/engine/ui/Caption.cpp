/*
 * Looks the key up afresh at each call, so the answer follows the current translation. A non-empty
 * key wins, and the plain text is then ignored.
 */
#include "engine/ui/Caption.h"

#include "engine/base/ContentError.h"
#include "engine/base/Log.h"
#include "engine/ui/Translation.h"

namespace engine {

std::string Caption::Text() const {
  if (key.empty()) return text;
  const auto translated = Translation::Current().find(key);
  if (!translated) Log::Warning("missing text \"" + key + "\"");
  return translated.value_or(key);
}

void Caption::Validate() const {
  if (!key.empty() && !Translation::Current().find(key)) throw ContentError(key, "missing text");
}

}  // namespace engine
