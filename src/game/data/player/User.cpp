/*
 * Holds the profile's rules that go beyond storing a value: display name, limits, award use counts
 * and the window of the special race offer. Changes are reported to the save through HandleUpdate,
 * which marks it dirty. Use counts are kept as text entries of name, separator and number, which
 * are parsed at each use and written anew at each change. The offer's window is cached at its
 * first use and also decides whether the played time moves on.
 */
#include "game/data/player/User.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "game/data/save/PersistentData.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/UIUtils.h"
#include "game/online/awards/AwardItemManager.h"

namespace {

constexpr int SkippedTutorialPhase = 1000;
constexpr float SecondsOfPlayBetweenSaves = 30;
// An award name must not contain this character: its entry would split into more than two parts
// and be ignored.
constexpr char UseCountSeparator = '~';

struct UseCount {
  std::string name;
  int count = 0;
};

// Nothing for an entry that is not a name and a whole number.
std::optional<UseCount> ParseUseCount(const std::string& entry) {
  const std::vector<std::string> parts = Split(entry, UseCountSeparator);
  if (parts.size() != 2) return std::nullopt;
  UseCount use{parts[0]};
  const char* end = parts[1].data() + parts[1].size();
  const auto result = std::from_chars(parts[1].data(), end, use.count);
  // The number must fill the whole part: "Hat~3" gives 3, while "Hat~3x" stops before the x and is
  // refused, as is a number too large for an int.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return use;
}

// Whole, however many bytes it takes.
std::string FirstLetter(const std::string& text) {
  // Skips the UTF-8 continuation bytes (binary 10xxxxxx), so a two-byte "É" is not cut in half.
  // The text must not be empty, because the search starts at its second byte.
  const auto next = std::find_if(text.begin() + 1, text.end(),
                                 [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
  return {text.begin(), next};
}

bool IsEmpty(const User::Text& text) { return !text || text->empty(); }

}  // namespace

User::User(bool skipsTutorial) {
  if (skipsTutorial) _ftuePhaseIndex = SkippedTutorialPhase;
}

void User::HandleUpdate(bool forceSync) { Stallory::Storage::PersistentData::SetDirty(forceSync); }

// Differs from Set in asking for a forced sync.
void User::SetAndSync(int& field, int value) {
  HandleUpdate(true);
  field = value;
}

void User::AddOnce(List& list, const std::string& entry) {
  // A duplicate returns before HandleUpdate, so it leaves the save unmarked.
  if (std::ranges::count(list, entry) > 0) return;
  list.push_back(entry);
  HandleUpdate(false);
}

// A last name without a first name is not used and leads to a guest name. "Ann" and "Berg" give
// "Ann B".
std::string User::nickName() const {
  if (!IsEmpty(_nickName)) return *_nickName;
  if (IsEmpty(_firstName)) return UIUtils::GenerateGuestUsername();
  return IsEmpty(_lastName) ? *_firstName : *_firstName + " " + FirstLetter(*_lastName);
}

void User::SetRaceCrowns(int value) { Set(_raceCrowns, std::clamp(value, 0, MaxCrowns)); }

void User::SetElapsedGameTime(float value) {
  // Zero still counts as a running offer, so the new value is dropped until the answer is -1.
  if (specialRaceOfferSecondsRemaining() >= 0) return;
  // Compares the time stored by an earlier call, not `value`. After a mark at 0, calls with 29, 31
  // and 32 set the next mark at the third.
  if (_elapsedGameTime - _lastElapsedGameTimeSave >= SecondsOfPlayBetweenSaves) {
    _lastElapsedGameTimeSave = _elapsedGameTime;
    HandleUpdate(false);
  }
  _elapsedGameTime = value;
}

void User::UpdateAwardItemUseCount(const std::string& awardName, int amount) {
  // Summed in 64 bits, so that adding two ints cannot overflow before the clamp.
  int64_t count = amount;
  for (auto entry = _awardItemUseCounts.begin(); entry != _awardItemUseCounts.end(); ++entry) {
    const std::optional<UseCount> use = ParseUseCount(*entry);
    if (!use || use->name != awardName) continue;
    count += use->count;
    // Erasing invalidates the iterator, so the loop must end here. The entry returns at the end of
    // the list with its new count: "Hat~2" and an amount of -1 become "Hat~1".
    _awardItemUseCounts.erase(entry);
    break;
  }
  _awardItemUseCounts.push_back(fmt::format("{}{}{}", awardName, UseCountSeparator,
                                            std::clamp<int64_t>(count, INT_MIN, INT_MAX)));
  // Looks at all items, not just the changed one. An item that is used up keeps its entry, so it
  // is met again at the next update.
  for (const auto& [name, left] : AwardItemUseCounts()) {
    if (left < 1) AwardItemManager::DeleteStoredSettingsOfExpiredAwardNotifs();
  }
}

std::map<std::string, int> User::AwardItemUseCounts() const {
  std::map<std::string, int> counts;
  for (const std::string& entry : _awardItemUseCounts) {
    // `emplace` keeps the first of two entries with the same name, the same one that an update
    // would change.
    if (const auto use = ParseUseCount(entry)) counts.emplace(use->name, use->count);
  }
  return counts;
}

int User::GetUseCountsForAwardItem(const std::string& awardName) const {
  const std::map<std::string, int> counts = AwardItemUseCounts();
  const auto found = counts.find(awardName);
  return found == counts.end() ? -1 : found->second;
}

int User::specialRaceOfferSecondsRemaining() {
  // Returns before the cache is filled, so the window is not fixed from variables that are not
  // ready.
  if (!WDRuntime::Instance || !WDRuntime::Instance->IsReady) return -1;
  if (!_cachedRaceStartTime) {
    const WDRuntimeVars& variables = WDRuntime::Instance->Variables;
    _cachedRaceStartTime =
        WDRuntime::GetRuntimeDateTime(variables.raceDealStartDate, Date(2016, 12, 18));
    _cachedRaceEndTime =
        WDRuntime::GetRuntimeDateTime(variables.raceDealEndDate, Date(2016, 12, 26));
  }
  const Date now = Date::Now();
  // Both ends are outside the window.
  if (now <= *_cachedRaceStartTime || *_cachedRaceEndTime <= now) return -1;
  const double seconds = std::nearbyint((*_cachedRaceEndTime - now).TotalSeconds());
  return static_cast<int>(std::min<double>(seconds, INT_MAX));
}

void User::RefreshSpecialRaceTime() {
  // Both are cleared together, because the start alone is tested to decide whether the window must
  // be worked out.
  _cachedRaceStartTime.reset();
  _cachedRaceEndTime.reset();
}
