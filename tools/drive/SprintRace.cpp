/*
 * Holds the fixed save from which the ride starts and writes the script that leads from the game's
 * start to the ride, one command a line, with the course's numbers and the skill filled in.
 */
#include "drive/SprintRace.h"

#include <fmt/format.h>

namespace drive::SprintRace {

// The race's requirements are 100 in each attribute, and so is the horse.
const std::string_view SaveRecord = R"({
  "user": {
    "age": 30, "nickName": "Rider", "isNewUser": false, "ftuePhaseIndex": 1000, "freeSpins": 0,
    "cash": 5000, "premium": 40, "seasonal": 0, "energy": 10, "totalMissions": 6, "raceCrowns": 0,
    "learnedStartMechanic": true, "learnedWhipMechanic": true, "dynamicDifficultyFudge": 0,
    "lastCrownBoxClaimDate": "2027-01-01 00:00:00Z"
  },
  "horseManagerRecord": {
    "activeHorseTier": 1,
    "horses": {
      "1": {"name": "Ivory Glider", "jockeyname": "Ansel Sorvino", "jockeycolor": "Shirt_BlackYellow",
            "horsecolor": "Horse_Black", "breed": "standard", "tier": 1, "lifeStage": "ADULT",
            "attr1": 100, "attr2": 100, "attr3": 100, "attr4": 100, "attr5": 0}
    }
  }
})";

// The skill goes into the ride command as it is, without a check here.
std::string Commands(std::string_view skill, Course course) {
  struct Race {
    int number;
    int speed, acceleration, stamina, finish;
  };
  // These are typed into the debug screen's fields, so they set up the race and leave the horse in
  // SaveRecord as it is.
  const Race race =
      course == Course::FullLap ? Race{5, 111, 107, 111, 113} : Race{1, 100, 100, 100, 100};
  // The arguments fill the braces in order of appearance, so a moved line needs its argument moved
  // too. FullLap types 111, 107, 111 and 113, then 5 as the race.
  return fmt::format(R"(setting debug_race_screen 1
until screen DebugRaceSelectScreen
until button OnBuyButtonPressed
tap OnCloseClicked
wait 1
tap SpeedField
type {}
tap AccelerationField
type {}
tap StaminaField
type {}
tap FinishField
type {}
tap OnArrow
until text circuit
tap RaceField
type {}
tap OnRaceStartPressed
until screen RaceIntroScreen
ride {}
)",
                     race.speed, race.acceleration, race.stamina, race.finish, race.number, skill);
}

}  // namespace drive::SprintRace
