// A fixture with a backend in a fresh folder, on a virtual clock that stands in period 53.
#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "services/Backend.h"
#include "tests/services/TestClient.h"
#include "tests/support/Folders.h"
#include "tests/support/TempFolder.h"

class BackendTest : public testing::Test {
 protected:
  using Json = engine::Json;

  BackendTest() {
    using namespace std::chrono_literals;
    // This is a Monday morning. The clock is set before the first backend and player exist, so
    // that both go by it from the start.
    engine::Clock::MakeVirtual(std::chrono::sys_days(2027y / 1 / 4) + 9h);
    folder.Write("content/backend.json", R"({
      "leagueSize": 3,
      "prizes": {"shard": [{"premium": 30}, {"premium": 20}, {"premium": 10}],
                 "region": [{"premium": 5}], "cohort": [{"cash": 700}]},
      "regions": {"Europe": ["DE FR"], "Asia": ["JP"]},
      "otherRegion": "International",
      "offers": {"BuyCash": {"currency": "bucks", "amount": 500}}
    })");
    Restart();
  }
  // The clock is shared by the whole process, so later tests would otherwise inherit the virtual
  // one.
  ~BackendTest() override { engine::Clock::MakeReal(); }

  void Restart(const std::string& settings = "{}") {
    folder.Write("settings.json", settings);
    const platform::Deployment deployment(ProjectFolder() / "content", folder / "settings.json");
    // emplace destroys the old backend before it builds the new one, so two never hold the data
    // folder at once, and the new one finds what the old one stored.
    backend.emplace(services::Backend::Options{folder / "data", folder / "content", deployment});
  }

  TestClient Player(const std::string& idToken = "") {
    return TestClient(backend->Handler(), idToken);
  }

  // Declared before the backend and so destroyed after it, which keeps the files in place until
  // the backend has closed.
  TempFolder folder;
  std::optional<services::Backend> backend;
};
