/*
 * Moves an attribute icon between its states by switching two mark objects, of which each setter
 * leaves at most one on. The setters also bring the icon's own object back into view and record
 * the state as text in status, while SetData writes the labels and leaves the state alone.
 */
#include "game/career/maps/ReqIconScript.h"

#include "engine/scene/Schema.h"

COMPONENT(ReqIconScript) {
  FIELDS(recommended, required, LabelAttrName, LabelAttrVal);
  OPTIONAL_FIELDS(TargetLabel);
  FIELDS(DarkText);
}

void ReqIconScript::Start() {
  if (recommended) recommended->SetActive(false);
  if (required) required->SetActive(false);
  status = "new";
}

void ReqIconScript::Show() { GetObject().SetActive(true); }

void ReqIconScript::SetNormal() {
  Show();
  if (recommended) recommended->SetActive(false);
  if (required) required->SetActive(false);
  status = "normal";
  if (TargetLabel) TargetLabel->SetText("");
}

void ReqIconScript::SetRecommended() {
  Show();
  if (required) required->SetActive(false);
  if (recommended) recommended->SetActive(true);
  status = "recommended";
  if (TargetLabel) TargetLabel->SetColor(DarkText);
}

void ReqIconScript::SetRequired() {
  Show();
  if (recommended) recommended->SetActive(false);
  if (required) required->SetActive(true);
  status = "required";
  if (TargetLabel) TargetLabel->SetColor(Colors::White);
}

void ReqIconScript::SetData(std::string_view attrVal, std::string_view attrName,
                            std::string_view targetVal) {
  if (LabelAttrVal) LabelAttrVal->SetText(attrVal);
  // An empty name keeps the text the label already has, while an empty value or target is written
  // and clears its label.
  if (LabelAttrName && !attrName.empty()) LabelAttrName->SetText(attrName);
  if (TargetLabel) TargetLabel->SetText(targetVal);
}
