// The player's horse in the barn, with its name and its jockey's, and a button that shares a
// picture of it. After a cup win the trophy stands beside it.
#pragma once

#include <memory>

#include "engine/base/Image.h"
#include "engine/ui/Label.h"
#include "game/Engine.h"

class ShareScreenScript : public Component {
 public:
  static void Describe(Schema<ShareScreenScript>& schema);

  void OnShareButtonPressed();
  void OnExitScreen();

  Ref<Object> ShareButton;
  Ref<Object> ExitButton;
  Ref<Label> HorseLabel;
  Ref<Label> JockeyLabel;

 private:
  void Start() override;
  void OnShareReady(const std::shared_ptr<const Image>& picture);
  void SetButtonsVisible(bool visible);

  bool _isExiting = false;
};
