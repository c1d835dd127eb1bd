/*
 * Steps the language kept by iLoc and shows its name. Start fills the list of names, and both
 * arrows go through Step, which sets the new language first and then refreshes the label from it.
 */
#include "game/ui/widgets/LanguageSelector.h"

#include "engine/scene/Schema.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"

COMPONENT(LanguageSelector) {
  FIELDS(CurLangLabel);
  HANDLERS(OnArrowRight, OnArrowLeft);
}

void LanguageSelector::Start() {
  // The language's number is the index into this list, so the order must match iLoc::Language, and
  // the length sets where Step wraps round.
  LanguageList = {"ENGLISH", "FRANÇAIS", "ITALIANO",  "DEUTSCH", "ESPAÑOL", "简体中文",
                  "日本語",  "العربية",  "PORTUGUÊS", "РУССКИЙ", "TÜRK"};
  SetLabelToCurLanguage();
}

void LanguageSelector::SetLabelToCurLanguage() {
  if (!iLoc::Instance) return;
  const auto index = static_cast<size_t>(iLoc::Instance->CurLanguage());
  // A language beyond the list leaves the label's text as it was.
  if (index < LanguageList.size()) CurLangLabel->SetText(LanguageList[index]);
  // Back to full size first, so that quick taps do not build one punch upon another.
  CurLangLabel->GetObject().SetLocalScale(1);
  UIUtils::PunchScale(CurLangLabel, {}, UIUtils::PunchTime);
}

void LanguageSelector::OnArrowRight() { Step(1); }

void LanguageSelector::OnArrowLeft() { Step(-1); }

void LanguageSelector::Step(int by) {
  if (AudioManager::instance) AudioManager::instance->PlayTickSound();
  if (!iLoc::Instance) return;
  const int count = static_cast<int>(LanguageList.size());
  // Adding count keeps the sum from going negative. With 11 languages, left from 0 gives (0 - 1 +
  // 11) % 11 = 10, and right from 10 gives 22 % 11 = 0.
  const int next = (static_cast<int>(iLoc::Instance->CurLanguage()) + by + count) % count;
  iLoc::Instance->SetLanguage(static_cast<iLoc::Language>(next));
  SetLabelToCurLanguage();
}
