// The reward for the second secret training: the foal on the cover of the game's own magazine, in
// 3D, with a button to share the cover and one back to the foal's page.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/Engine.h"

class MagazineCoverScreenScript : public Component {
 public:
  static void Describe(Schema<MagazineCoverScreenScript>& schema);

  static constexpr std::string_view Foal3DTemplate = "Prefabs/Foal3DUI";
  static constexpr float Foal3DScale = 355;
  static constexpr Vec3 CameraPosition{0.25f, 0.98f, -12.78f};
  static constexpr float ExitButtonDelay = 2;
  static constexpr std::string_view ShareTextKey = "tweetMagazineCover";
  static constexpr std::string_view ShareLinkKey = "shareLinkUrl";

  // What the share sheet gets: the cover's words and, when the game has one, its link.
  static std::string ShareText(std::string_view link);

  void OnContinueClicked();
  void OnShareButtonPressed();

  Ref<Object> ExitButton;
  Ref<Object> ShareButton;
  // Shows what the foal's own camera draws, on the cover below the masthead's words.
  Ref<Picture> FoalPicture;
  Ref<Label> FoalNameLabel;

 private:
  void Start() override;
  void OnDestroy() override;
  void MakeFoal3D();
  void SetButtonsVisible(bool visible);

  Ref<Object> _Foal3D;
  std::shared_ptr<RenderTexture> _foalTexture;
  bool _isLeaving = false;
};
