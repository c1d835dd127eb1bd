// A component that writes down its steps and does what a test tells it to.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Object.h"

namespace engine {

class Probe : public Component {
 public:
  enum class Gait { Walk, Trot };

  static void Describe(Schema<Probe>& schema);

  // "Name.Step" for every probe, in order.
  static inline std::vector<std::string> steps;
  // By step or handler.
  std::map<std::string, std::function<void()>> on;

  int number = 0;
  Gait gait = Gait::Walk;
  Color color;
  Ref<Object> Target;
  std::vector<Ref<Probe>> others;
  Ref<Object> sender;

  void Note(const std::string& step);
  void Ping() { Note("Ping"); }
  void PingFrom(Ref<Object> object) { sender = std::move(object); }

 private:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

}  // namespace engine
