// What a horse has achieved on the track.
#pragma once

#include "game/data/horses/ManagedState.h"

class RegionData;
struct HorseStatsRecord;

class HorseStats : public ManagedState {
 public:
  // The best time of a horse that has not run the distance.
  static constexpr float NoTime = 999;

  int starts() const { return _starts; }
  void SetStarts(int value) { Set(_starts, value); }
  int firsts() const { return _firsts; }
  void SetFirsts(int value) { Set(_firsts, value); }
  int seconds() const { return _seconds; }
  void SetSeconds(int value) { Set(_seconds, value); }
  int thirds() const { return _thirds; }
  void SetThirds(int value) { Set(_thirds, value); }
  int totalEarnings() const { return _totalEarnings; }
  void SetTotalEarnings(int value) { Set(_totalEarnings, value); }
  float fastestSprint() const { return _fastestSprint; }
  void SetFastestSprint(float value) { Set(_fastestSprint, value); }
  float fastestFull() const { return _fastestFull; }
  void SetFastestFull(float value) { Set(_fastestFull, value); }
  int majorRacesWon() const { return _majorRacesWon; }
  void SetMajorRacesWon(int value) { Set(_majorRacesWon, value); }
  int championshipRacesWon() const { return _championshipRacesWon; }
  void SetChampionshipRacesWon(int value) { Set(_championshipRacesWon, value); }

  // It is saved with the rest, but always follows from the results.
  int horseValue() const { return CalculateHorseValue(); }
  int CalculateHorseValue() const;
  // What its winnings add to any valuation.
  double ValueOfEarnings() const { return 2.0 * _totalEarnings; }
  // None without a region. Does not mark the save dirty.
  void CountBigRacesWon(const RegionData* region);

  HorseStatsRecord GenerateRecord() const;
  void InitializeFromRecord(const HorseStatsRecord& record);

 private:
  template <class Self, class Record, class Visitor>
  static void ForEachSaved(Self& stats, Record& record, Visitor visit);

  int _starts = 0, _firsts = 0, _seconds = 0, _thirds = 0;
  int _totalEarnings = 0;
  float _fastestSprint = NoTime, _fastestFull = NoTime;  // In seconds.
  int _majorRacesWon = 0, _championshipRacesWon = 0;
};
