/*
 * Turns a MainRecord into JSON text and back. The RECORD lists give each struct a ForEachField,
 * and Writer and Reader both walk records through it, so the two directions share one set of
 * names. The overloads of Put and Take choose the form by the field's type and call one another
 * for whatever is nested. A value that does not fit its field ends the whole reading with a
 * ReadError that names the path to it.
 */
#include "game/data/save/RecordJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"

namespace RecordJson {
namespace {

// Not the ordered kind, which copies its members as it grows and so recurses as deep as the text.
using Json = nlohmann::json;

// Each defines a ForEachField that calls `visit` with the name and the value of the fields.
#define RECORD_FIELD(name) visit(#name, record.name);
// Record may be const or not, so one list serves the Writer, which only looks, and the Reader,
// which fills in. The constraint ties each overload to exactly one struct.
#define RECORD(Type, ...)                                    \
  template <class Record, class Visitor>                     \
    requires std::same_as<std::remove_const_t<Record>, Type> \
  void ForEachField(Record& record, Visitor visit) {         \
    ENGINE_FOR_EACH(RECORD_FIELD, __VA_ARGS__)               \
  }

// A field left out of its list is neither written nor read, and nothing reports it, so a new
// member has to be added here too. The member's name is also the JSON key: after a rename, older
// saves read as if the field were absent.
RECORD(UserRecord, deviceId, AppleOrGoogleId, age, firstName, lastName, nickName, email, gender,
       profilePicUrl, cash, premium, energy, xp, seasonal, totalCashPurchased,
       totalPremiumPurchased, highestIAPSpend, totalIAPSpend, installDate, lastBonusDate,
       totalMissions, parseObjectId, ownedJockeyParts, equippedJockeyParts, ftuePhaseIndex,
       gotFreeFacebookStuff, learnedStartMechanic, learnedWhipMechanic, rateVersion, lastEnergyFill,
       elapsedGameTime, firstTimeEnergyGrant, isFirstTimeOfferAvailable,
       isFirstTimeEnergyBundleAvailable, isNewUser, hasDeniedAndroidPermissions,
       latestTargetedOfferTier, dynamicDifficultyFudge, raceCrowns, lastCrownBoxClaimDate,
       purchasedHorseTextures, unlockedHorseTextures, hasSeenChampionshipModeBootPopup,
       consecutiveDaysPlayed, adsWatchedToday, wagerAttempts, winStreak, usedCodes, freeSpins,
       unlockedAwardItems, equippedAwardItems, claimedLiveEventAwards, awardItemUseCounts,
       timedSeasonOneFinishDate, hasSeenRaceSeasonCompletePopup, lastMaxTierCircuitRaceAttempted,
       lastMaxTierMajorRaceAttempted, lastMaxTierChampionshipRaceAttempted,
       maxTierAtLastAttemptedRace, lastAttemptedRace, creditedOfferWallRewardIds,
       grantedTransactions, paidLeaderboardAwardIds)
RECORD(HorseStatsRecord, starts, firsts, seconds, thirds, totalEarnings, fastestSprint, fastestFull,
       horseValue, majorRacesWon, championshipRacesWon)
RECORD(HorseRecord, name, jockeyname, attr1, attr2, attr3, attr4, attr5, minAttr1, minAttr2,
       minAttr3, minAttr4, number, jockeycolor, horsecolor, jockeyskin, mane, tail, breed, tier,
       lifeStage, bornDate, adultDate, maxForm, completedSecretTrainingOne,
       completedSecretTrainingTwo, totalTrainingSessions, hybridtextureone, hybridtexturetwo,
       hybridcolormodstring, hybridblendamount, upgradeLevelIndexes, stats)
RECORD(UserHorseManagerRecord, activeHorseTier, horses)
RECORD(RegionRecord, index, curIdxAmateur, curIdxMajor, curIdxTraining, curIdxFTUE,
       curIdxChampionship, curIdxSeasonal, isLocked, sawDefeatedPopup, sawBreedingPopup,
       sawChampionshipUnlockedPopup)
RECORD(RegionDataManagerRecord, currentRegionIdx, regions)
RECORD(LocalizationRecord, language)
RECORD(UpgradeRecord, tier, category, completionDate)
RECORD(UpgradeManagerRecord, inProgressUpgrades, inProgressUpgrades2)
RECORD(TrainingActivityRecord, completionDate, state, rewards)
RECORD(TrainingManagerRecord, inProgressTraining)
RECORD(MainRecord, version, user, horseManagerRecord, regionDataManagerRecord, localization,
       upgradeManager, trainingManager)

class Writer {
 public:
  void Put(bool value) { text += value ? "true" : "false"; }
  void Put(std::integral auto value) { text += fmt::to_string(value); }
  // JSON has no word for the others.
  void Put(float value) { text += std::isfinite(value) ? fmt::to_string(value) : "null"; }
  // A name with a broken character must not stop the game from saving. Most texts are plain:
  // printable ASCII with nothing to escape, which goes in as it stands.
  void Put(const std::string& value) {
    // Bytes outside ASCII fail this test whether char is signed or not: they are either below the
    // space or above the tilde.
    const bool isPlain = std::ranges::all_of(
        value, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
    if (isPlain) {
      text += '"';
      text += value;
      text += '"';
      return;
    }
    // The library adds the quotes and escapes, and keeps valid UTF-8 as it is. With the replace
    // handler a broken byte becomes the replacement character, where the default handler would
    // throw.
    text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
  }

  template <class T>
  void Put(const std::optional<T>& value) {
    if (value) return Put(*value);
    text += "null";
  }

  template <class T>
  void Put(const std::vector<T>& list) {
    text += '[';
    for (const T& entry : list) {
      Separate();
      Put(entry);
    }
    text += ']';
  }

  template <class Key, class T>
  void Put(const std::map<Key, T>& map) {
    text += '{';
    // JSON keys are text, so tier 3 is written as "3". The map is sorted, so equal contents give
    // equal text.
    for (const auto& [key, value] : map) PutMember(fmt::to_string(key), value);
    text += '}';
  }

  template <class Record>
    requires std::is_class_v<Record>
  void Put(const Record& record) {
    text += '{';
    ForEachField(record, [&](const char* name, const auto& value) { PutMember(name, value); });
    text += '}';
  }

  std::string text;

 private:
  void PutMember(const std::string& name, const auto& value) {
    Separate();
    Put(name);
    text += ':';
    Put(value);
  }

  void Separate() {
    // Relies on the opening bracket having been written already, so the text is never empty here.
    // For [1,2] the 1 follows the bracket and gets no comma, while the 2 does. A bracket inside a
    // name can't mislead it, because a text value ends in its quote.
    if (text.back() != '{' && text.back() != '[') text += ',';
  }
};

// Takes a value into a field. Null is absent everywhere, in lists and maps too.
class Reader {
 public:
  Reader(const Json& json, std::string path) : _json(json), _path(std::move(path)) {}

  void Take(bool& field) const {
    Require(_json.is_boolean(), "true or false");
    field = _json.get<bool>();
  }

  template <class T>
    requires std::is_arithmetic_v<T>
  void Take(T& field) const {
    Require(_json.is_number(), "a number");
    // Going through double accepts 3.0 for a whole-number field and refuses 3.5. The range is
    // checked before the cast, because casting a number the integer can't hold is undefined.
    const auto number = _json.get<double>();
    if constexpr (std::integral<T>) {
      Require(number == std::trunc(number), "a whole number");
      Require(number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max(),
              "within range");
    } else {
      // A number such as 1e39 is finite as a double but too large for a float, and is refused
      // here.
      Require(std::isfinite(static_cast<T>(number)), "within range");
    }
    field = static_cast<T>(number);
  }

  void Take(std::string& field) const {
    Require(_json.is_string(), "text");
    field = _json.get<std::string>();
  }

  template <class T>
  void Take(std::optional<T>& field) const {
    // Callers skip null before they get here; it would otherwise be refused as a value of the
    // wrong type.
    Take(field.emplace());
  }

  template <class T>
  void Take(std::vector<T>& list) const {
    Require(_json.is_array(), "a list");
    for (const Json& entry : _json) {
      const Reader reader = Below(entry, fmt::to_string(list.size()));
      // Null leaves no gap: [1, null, 2] is read as two entries, 1 and 2.
      if (!entry.is_null()) reader.Take(list.emplace_back());
    }
  }

  template <class Key, class T>
  void Take(std::map<Key, T>& map) const {
    Require(_json.is_object(), "an object");
    for (const auto& [name, value] : _json.items()) {
      const Reader member = Below(value, name);
      if (!value.is_null()) member.Take(map[member.ToKey<Key>(name)]);
    }
  }

  template <class Record>
    requires std::is_class_v<Record>
  void Take(Record& record) const {
    Require(_json.is_object(), "an object");
    ForEachField(record, [&](const char* name, auto& field) {
      // Looking fields up by name makes their order in the text irrelevant when reading. A missing
      // or null value leaves the field untouched, so a plain member keeps its initial value.
      const auto value = _json.find(name);
      if (value != _json.end() && !value->is_null()) Below(*value, name).Take(field);
    });
  }

 private:
  Reader Below(const Json& value, std::string_view name) const {
    // Builds paths such as save/horseManagerRecord/horses/3/tier for the error message.
    return {value, fmt::format("{}/{}", _path, name)};
  }

  template <class Key>
  Key ToKey(const std::string& name) const {
    if constexpr (std::integral<Key>) {
      Key key{};
      const char* end = name.data() + name.size();
      const auto result = std::from_chars(name.data(), end, key);
      // from_chars stops without an error at the first character that doesn't belong, so "12x"
      // would pass as 12 without the comparison with the end. An empty name already fails by its
      // error code.
      Require(result.ec == std::errc() && result.ptr == end, "named by a number");
      return key;
    } else {
      return name;
    }
  }

  void Require(bool holds, std::string_view what) const {
    if (!holds) throw ReadError(fmt::format("{} is not {}", _path, what));
  }

  const Json& _json;
  std::string _path;
};

}  // namespace

std::string Write(const MainRecord& record) {
  Writer writer;
  writer.Put(record);
  // The text is a member of a local, which a plain return would copy.
  return std::move(writer.text);
}

MainRecord Read(std::string_view text) try {
  MainRecord record;
  // The parsed tree is a temporary that lives until the end of this statement, and the Readers
  // hold references into it, so none may be kept beyond that.
  Reader(Json::parse(text), "save").Take(record);
  return record;
} catch (const Json::exception& error) {
  // Covers text that does not parse. A ReadError thrown by the Reader is no Json::exception and
  // passes through unchanged, so callers have one type to catch.
  throw ReadError(error.what());
}

}  // namespace RecordJson
