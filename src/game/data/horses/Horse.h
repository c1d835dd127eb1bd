// A horse with its jockey: the player's, a rival in a race, or a type in the catalogue. Making one
// needs the game data and the catalogues of upgrades and horse types.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/Engine.h"
#include "game/data/horses/HorseStats.h"
#include "game/foundation/core/DateTime.h"

class RegionData;
struct HorseRecord;

// Keeps its state in private members whose inline setters go through Set, so a change to a managed
// horse marks the save dirty. The race results sit in a Stats member that has a managed flag of
// its own. SetIsManaged is redeclared here and hides the base's non-virtual one, so a call through
// a ManagedState reference would set the horse's flag alone.
class Horse : public ManagedState {
 public:
  // The saving code uses these values as indexes into its table of names, so a new stage must take
  // the same position in both lists.
  enum class LifeStage { UNBORN, FOAL, ADULT };
  using Stats = HorseStats;
  using Date = std::optional<Wendrel::Utils::DateTime>;
  // Attributes 1 to 4: speed, acceleration, stamina and finish. The fifth is form.
  using Attributes = std::array<float, 4>;

  // The tier must be given because it is the one member without a default. The save reader also
  // starts from a horse made this way and then overwrites it.
  explicit Horse(int tier);

  static std::string GenerateHorseName();
  static std::string GenerateJockeyName();
  static std::string GenerateSkinTone();

  // Its statistics follow.
  void SetIsManaged(bool value);

  // Names and looks

  const std::string& name() const { return _name; }
  void SetName(const std::string& value) { Set(_name, value); }
  const std::string& jockeyname() const { return _jockeyname; }
  void SetJockeyname(const std::string& value) { Set(_jockeyname, value); }
  int number() const { return _number; }
  void SetNumber(int value) { Set(_number, value); }
  const std::string& jockeycolor() const { return _jockeycolor; }
  void SetJockeycolor(const std::string& value) { Set(_jockeycolor, value); }
  const std::string& horsecolor() const { return _horsecolor; }
  void SetHorsecolor(const std::string& value) { Set(_horsecolor, value); }
  const std::string& jockeyskin() const { return _jockeyskin; }
  void SetJockeyskin(const std::string& value) { Set(_jockeyskin, value); }
  const std::string& mane() const { return _mane; }
  void SetMane(const std::string& value) { Set(_mane, value); }
  const std::string& tail() const { return _tail; }
  void SetTail(const std::string& value) { Set(_tail, value); }
  const std::string& breed() const { return _breed; }
  void SetBreed(const std::string& value) { Set(_breed, value); }
  const std::string& hybridtextureone() const { return _hybridtextureone; }
  void SetHybridtextureone(const std::string& value) { Set(_hybridtextureone, value); }
  const std::string& hybridtexturetwo() const { return _hybridtexturetwo; }
  void SetHybridtexturetwo(const std::string& value) { Set(_hybridtexturetwo, value); }
  float hybridblendamount() const { return _hybridblendamount; }
  void SetHybridblendamount(float value) { Set(_hybridblendamount, value); }
  // The colour is kept and saved as text, in _hybridcolormodstring, though these two accessors
  // deal in Color.
  Color hybridColorMod() const;
  void SetHybridColorMod(Color value);

  // Attributes

  float attr1() const { return _attributes[0]; }
  // None of the attribute setters clamps its value, so keeping an attribute between its minimum
  // and its maximum is up to the caller.
  void SetAttr1(float value) { Set(_attributes[0], value); }
  float attr2() const { return _attributes[1]; }
  void SetAttr2(float value) { Set(_attributes[1], value); }
  float attr3() const { return _attributes[2]; }
  void SetAttr3(float value) { Set(_attributes[2], value); }
  float attr4() const { return _attributes[3]; }
  void SetAttr4(float value) { Set(_attributes[3], value); }
  float attr5() const { return _attr5; }
  void SetAttr5(float value) { Set(_attr5, value); }
  float minAttr1() const { return _minAttributes[0]; }
  void SetMinAttr1(float value) { Set(_minAttributes[0], value); }
  float minAttr2() const { return _minAttributes[1]; }
  void SetMinAttr2(float value) { Set(_minAttributes[1], value); }
  float minAttr3() const { return _minAttributes[2]; }
  void SetMinAttr3(float value) { Set(_minAttributes[2], value); }
  float minAttr4() const { return _minAttributes[3]; }
  void SetMinAttr4(float value) { Set(_minAttributes[3], value); }
  int maxForm() const { return _maxForm; }
  void SetMaxForm(int value) { Set(_maxForm, value); }
  const Attributes& attributes() const { return _attributes; }
  // Replaces the four together and so calls HandleUpdate once, where four single setters would
  // call it four times. Form is not part of the array and keeps its value.
  void SetAttributes(const Attributes& value) { Set(_attributes, value); }
  const Attributes& minAttributes() const { return _minAttributes; }
  void SetMinAttributes(const Attributes& value) { Set(_minAttributes, value); }
  // Built afresh from the four public floats on each call, so changing the returned array does not
  // change the horse.
  Attributes maxAttributes() const { return {maxAttr1, maxAttr2, maxAttr3, maxAttr4}; }
  // A foal can gain its maximum form; any other horse, all the upgrades of its tier.
  void ComputeMaxAttributeValues();
  int GetHorseValue() const;

  // Growing up

  int tier() const { return _tier; }
  // Changes the number alone. Attributes, minimums, maximums and upgrade levels stay as they were,
  // whereas MakeConsistentWithTier resets the attributes and works out the maximums again.
  void SetTier(int value) { Set(_tier, value); }
  LifeStage lifeStage() const { return _lifeStage; }
  void SetLifeStage(LifeStage value) { Set(_lifeStage, value); }
  const Date& bornDate() const { return _bornDate; }
  // An empty optional is a valid value and clears the date.
  void SetBornDate(const Date& value) { Set(_bornDate, value); }
  const Date& adultDate() const { return _adultDate; }
  void SetAdultDate(const Date& value) { Set(_adultDate, value); }
  bool completedSecretTrainingOne() const { return _completedSecretTrainingOne; }
  void SetCompletedSecretTrainingOne(bool value) { Set(_completedSecretTrainingOne, value); }
  bool completedSecretTrainingTwo() const { return _completedSecretTrainingTwo; }
  void SetCompletedSecretTrainingTwo(bool value) { Set(_completedSecretTrainingTwo, value); }
  int totalTrainingSessions() const { return _totalTrainingSessions; }
  void SetTotalTrainingSessions(int value) { Set(_totalTrainingSessions, value); }

  // Upgrades

  int GetNextUpgradeLevel(std::string_view category) const;
  int GetLastUpgradeLevel(std::string_view category) const;
  // Does not mark the save dirty, which SetUpgradeLevelIndex does.
  void SetNextUpgradeLevel(std::string_view category, int index);
  // This is the next level to buy in the category, not the last one bought; GetLastUpgradeLevel is
  // the separate query for that.
  int GetUpgradeLevelIndex(std::string_view upgrade) const { return GetNextUpgradeLevel(upgrade); }
  void SetUpgradeLevelIndex(std::string_view upgrade, int index);

  // Results

  Stats& stats() { return _stats; }
  const Stats& stats() const { return _stats; }
  void SetStats(const Stats& value);
  void AddToWinningsStat(int64_t amount);
  void UpdateBestSprintRaceTimeStat(float raceTime);
  void UpdateBestFullRaceTimeStat(float raceTime);
  void UpdateFinishStat(int place);
  void UpdateBigRacesWon(const RegionData& regionData);

  // The save. Nothing here marks it dirty.

  HorseRecord GenerateRecord() const;
  // Returns this same horse, so the call can be chained onto a newly made one. Values that the
  // record lacks mostly keep what the horse already had.
  Horse& InitializeFromRecord(const HorseRecord& record);
  // `tier` is the key under which the horse was saved.
  void MakeConsistentWithTier(int tier);
  // Raises the current attributes of an adult to what its bought upgrades guarantee. It never
  // lowers one and leaves the stored minimums alone.
  void EnsureUpgradeBasedMinimumAttributes();

  // None of these is saved.
  float maxAttr1 = 0, maxAttr2 = 0, maxAttr3 = 0, maxAttr4 = 0;
  // Counted in the currency that costcurrency names, so the two must be set together.
  int cost = 0;
  std::string costcurrency;  // "cash" or "premium"; empty without a price.
  int finishPos = 1;
  float finishDist = 0;  // From the line, when the winner crossed it.
  // Starts at -1, which no elapsed time can equal, so an unset time cannot pass for a result.
  float finishTime = -1;
  bool didInstantFinishFoal = false;

 private:
  using UpgradeLevels = std::map<std::string, int>;

  // Levels count from 1. As the map holds the next level to buy, a category at 1 has had nothing
  // bought in it yet.
  static constexpr int FirstLevel = 1;
  // Sets the scale between tiers and attributes: the repair in MakeConsistentWithTier gives a tier
  // 3 horse 3 * 100 = 300 in each of the four.
  static constexpr float AttributePerTier = 100;
  static constexpr Attributes BaseAttributes{AttributePerTier, AttributePerTier, AttributePerTier,
                                             AttributePerTier};

  // Self is a template parameter so that one list of members serves both a const horse being
  // written and a mutable one being read. The body is in the saving source file, so only code
  // there can instantiate it.
  template <class Self, class Record, class Visitor>
  static void ForEachSaved(Self& horse, Record& record, Visitor visit);
  // EnsureUpgradeBasedMinimumAttributes passes true and takes the result as the floor for the
  // current attributes.
  Attributes MinimumsWithUpgrades(bool onlyBought) const;
  // One for each category of its tier: the known level, or else the first.
  void SetUpgradeLevels(const UpgradeLevels& known);

  // This default and those of the jockey's name and skin call their generators whenever a horse is
  // made, even if a record then replaces the results.
  std::string _name = GenerateHorseName();
  std::string _jockeyname = GenerateJockeyName();
  // The same default as the minimums below, 100 in each, which matches tier 1 on the
  // AttributePerTier scale.
  Attributes _attributes = BaseAttributes;
  float _attr5 = 0;
  Attributes _minAttributes = BaseAttributes;
  int _number = 1;
  std::string _jockeycolor = "Shirt_BlackYellow";
  std::string _horsecolor = "Horse_Black";
  std::string _jockeyskin = GenerateSkinTone();
  std::string _mane = "Mane_Black";
  std::string _tail = "Tail_Black";
  std::string _breed = "standard";  // Or "premium" or "hybrid".
  int _maxForm = 10;
  int _tier;
  // Also the stage that a horse gets on loading when its saved stage has an unknown name.
  LifeStage _lifeStage = LifeStage::ADULT;
  Date _bornDate, _adultDate;
  bool _completedSecretTrainingOne = false, _completedSecretTrainingTwo = false;
  int _totalTrainingSessions = 0;
  std::string _hybridtextureone, _hybridtexturetwo, _hybridcolormodstring;
  float _hybridblendamount = 0;
  UpgradeLevels _upgradeLevelIndexes;  // The next level to buy, by category.
  Stats _stats;
};
