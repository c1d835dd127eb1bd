// A bare race track for the horses' tests: six straight lanes towards -z from the gate, horses
// made without a model, and the player's data with a mission of the chosen length.
#pragma once

#include <memory>
#include <string>

#include "game/data/career/Mission.h"
#include "game/data/horses/Horse.h"
#include "game/race/horses/HorseController.h"
#include "game/race/track/LaneManager.h"
#include "tests/game/GameTest.h"

// Lays out the lanes and a sprint mission in its constructor, so a test calls Race() only to
// change the length or type, and MakeHorse() to fill a lane. MakeHorse() keeps its controllers in
// horses, which the destructor walks to take them out of the scene again. The mission hangs on a
// singleton and not on the fixture, so the destructor clears that as well.
class RaceTrackTest : public GameTest {
 protected:
  static constexpr int WAYPOINTS = 40;
  static constexpr float WAYPOINT_SPACING = 20;

  RaceTrackTest() {
    lanes = Object::Create("Lanes");
    const Ref<LaneManager> manager = lanes->Add<LaneManager>();
    // Index 0 holds null so that a lane's number, counted from 1, is also its index in the list.
    manager->LaneDataList.push_back(nullptr);
    for (int lane = 1; lane <= LaneManager::LANE_COUNT; ++lane) {
      const Ref<Object> laneObject = Object::Create("Lane" + std::to_string(lane), lanes);
      const Ref<LaneData> data = laneObject->Add<LaneData>();
      for (int i = 0; i < WAYPOINTS; ++i) {
        const Ref<Object> point = Object::Create("wp" + std::to_string(i), laneObject);
        point->SetPosition(WaypointPosition(lane, i));
        data->LaneTransforms.push_back(point);
      }
      // Waypoint 20 of 40, which lies 20 * 20 = 400 units past the gate.
      data->FINISH_SPOT = data->LaneTransforms[WAYPOINTS / 2];
      manager->LaneDataList.push_back(data);
    }
    Race(RaceType::RaceLength::SPRINT);
  }
  ~RaceTrackTest() override {
    lanes->Destroy();
    for (const auto& horse : horses) {
      if (horse) horse->GetObject().Destroy();
    }
    UserDataManager::Instance->activeMission = nullptr;
    // The frame runs after the Destroy calls and before the base fixture is torn down.
    RunFrames(1);
  }

  static Vec3 WaypointPosition(int lane, int index) {
    // Lane 1 lies at x = -253.2 and lane 6 at -269.2; waypoint 10 of either is 200 units past the
    // gate.
    return {-250 - 3.2f * static_cast<float>(lane), 0,
            HorseController::GATE_Z_POS - WAYPOINT_SPACING * static_cast<float>(index)};
  }

  void Race(RaceType::RaceLength length, std::string type = "circuit") {
    auto mission = std::make_shared<Mission>();
    mission->length = length;
    mission->type = std::move(type);
    UserDataManager::Instance->activeMission = mission;
  }

  // A horse set up in its lane, as the field does it.
  Ref<HorseController> MakeHorse(int lane, bool isUser, float speedAttr = 350,
                                 float accelAttr = 350, int tier = 1) {
    const Ref<Object> object = Object::Create(isUser ? "UserHorseContainer" : "Horse");
    const Ref<Object> model = Object::Create("Model", object);
    const Ref<HorseController> controller = object->Add<HorseController>();
    controller->HorseTransform = model;
    auto horse = std::make_shared<Horse>(tier);
    horse->SetAttr1(speedAttr);
    horse->SetAttr2(accelAttr);
    horse->SetNumber(lane);
    controller->SetupHorse(horse, lane, isUser, false);
    horses.push_back(controller);
    log.Take();  // The missing texture helper.
    return controller;
  }

  Ref<Object> lanes;
  std::vector<Ref<HorseController>> horses;
};
