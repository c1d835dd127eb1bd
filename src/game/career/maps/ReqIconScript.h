// An attribute that a race asks of the horse: its value and name, and a mark when the race
// recommends or requires more, with the target beside it.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "game/Engine.h"

class ReqIconScript : public Component {
 public:
  static void Describe(Schema<ReqIconScript>& schema);

  // Set the data first and the state second: a normal icon clears its target.
  void SetData(std::string_view attrVal, std::string_view attrName, std::string_view targetVal);
  void SetNormal();
  void SetRecommended();
  void SetRequired();

  const std::string& Status() const { return status; }

  Ref<Object> recommended;
  Ref<Object> required;
  Ref<Label> LabelAttrName;
  Ref<Label> LabelAttrVal;
  Ref<Label> TargetLabel;  // May be absent.
  std::string status;
  Color DarkText = Color::FromBytes(42, 34, 2, 255);

 private:
  void Start() override;
  void Show();
};
