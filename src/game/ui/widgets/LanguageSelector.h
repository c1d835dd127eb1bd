// Two arrows that step through the game's languages, with the chosen one's name between them.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "game/Engine.h"

class LanguageSelector : public Component {
 public:
  static void Describe(Schema<LanguageSelector>& schema);

  void SetLabelToCurLanguage();
  void OnArrowRight();
  void OnArrowLeft();

  Ref<Label> CurLangLabel;
  // Each language's name in its own words, in the order of the languages.
  std::vector<std::string> LanguageList;

 private:
  void Start() override;
  void Step(int by);
};
