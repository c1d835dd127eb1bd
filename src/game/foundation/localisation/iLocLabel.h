// Gives the label of its object the text of a key.
#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "game/Engine.h"

class iLocLabel : public Component {
 public:
  static void Describe(Schema<iLocLabel>& schema);

  // When empty, what the label says is the key.
  std::string key;
  bool FORCE_UPPER = false;
  bool SUBSCRIBE_TO_CHANGES = false;

 private:
  void Awake() override;
  void Validate() const override;
  std::string KeyFor(const Label& own) const;
  void Translate();

  Ref<Label> label;
};
