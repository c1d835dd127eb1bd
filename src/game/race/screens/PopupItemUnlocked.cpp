/*
 * Shows the trophy won in race 25, 50 or 75 by rendering it through its own camera into a texture
 * on the card. Start prepares the texture, measures the progress bar and darkens the ambient
 * light, and Initialize then looks the race up in a table and sets the trophies, texts and bar
 * from its row. The trophy flies in with one tween, whose end calls Shine for the settling move
 * and the rays. Closing shrinks the card, restores the light, ends the race flow and closes the
 * popup, in that order.
 */
#include "game/race/screens/PopupItemUnlocked.h"

#include <cmath>

#include "engine/render/RenderSettings.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/career/Mission.h"
#include "game/data/player/UserDataManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/race/flow/InGameFlowManager.h"
#include "game/race/screens/TrophySpinner.h"
#include "game/ui/ScreenManager.h"

COMPONENT(PopupItemUnlocked) {
  schema.Extends<WDPopupBase>();
  FIELDS(TitleLabel, SubtitleLabel, ProgressLabel, ProgressBacking, ProgressFillSprite, WhipTrophy,
         SaddleTrophy, ReinTrophy, RenderTexHolder, RenderTexCamera, GodRays);
  HANDLERS(OnCloseClicked, OnPopupHidden);
}

namespace {

// One row of the award table. The stands are held as pointers to members, so the shared table
// knows no particular popup; Initialize resolves them with this->*.
struct Finale {
  int raceIndex;
  std::string_view trophy;
  Ref<Object> PopupItemUnlocked::*stand;
  std::vector<Ref<Object> PopupItemUnlocked::*> spinning;
  float fill;
  std::string_view titleKey;
  std::string_view subtitleKey;
  std::string_view progress;
};

const std::vector<Finale>& Finales() {
  using P = PopupItemUnlocked;
  // Built on the first call and kept for the program's life, which is why FinaleFor can hand out
  // pointers into it.
  static const std::vector<Finale> finales{
      {25,
       "Trophy_Whip_Prefab",
       &P::WhipTrophy,
       {&P::WhipTrophy},
       0.33f,
       "unlockedGoldenWhipTitle",
       "unlockedGoldenWhipSubtitle",
       "1/3 "},
      {50,
       "Trophy_Saddle_Prefab",
       &P::SaddleTrophy,
       {&P::SaddleTrophy, &P::WhipTrophy},
       0.66f,
       "unlockedGoldenSaddleTitle",
       "unlockedGoldenSaddleSubtitle",
       "2/3 "},
      {75,
       "Trophy_Horse_Prefab",
       &P::ReinTrophy,
       {&P::ReinTrophy, &P::SaddleTrophy, &P::WhipTrophy},
       1.0f,
       "unlockedGoldenReinsTitle",
       "unlockedGoldenReinsSubtitle",
       "3/3 "},
  };
  return finales;
}

// The match is exact: 50 finds the second row, while 51 or 100 gives null and the popup opens
// without award texts.
const Finale* FinaleFor(int raceIndex) {
  for (const auto& finale : Finales()) {
    if (finale.raceIndex == raceIndex) return &finale;
  }
  return nullptr;
}

void StopSpinning(Object& stand) {
  stand.SetLayer(0, /*withChildren=*/true);
  if (const auto spinner = stand.Get<TrophySpinner>()) spinner->SetRate(Vec3(0));
}

}  // namespace

void PopupItemUnlocked::Awake() {
  WDPopupBase::Awake();
  AllowClosing = true;
}

void PopupItemUnlocked::Start() {
  PopupInit(true);
  const Vec2 size = ScreenManager::Instance ? ScreenManager::GetUIScreenSize() : Vec2(1136, 640);
  // Texture sizes are whole pixels, so a fractional screen size is rounded down.
  _texture = std::make_shared<RenderTexture>(Int2(glm::floor(size)));
  RenderTexCamera->target = _texture;
  RenderTexHolder->SetTexture(_texture);
  // Measured before Initialize, which works out the width of the fill from it.
  _progressWidth = static_cast<int>(ProgressBacking->Width());
  // The old value has to be read before the light goes to zero, or RestoreAmbientLight would bring
  // back darkness.
  _ambientIntensity = RenderSettings::Current().ambientIntensity;
  RenderSettings::Current().ambientIntensity = 0;
  _isDimmed = true;
  Initialize();
  // Race season: the popup grows in, as every popup does; without it the card and its close
  // button stayed at nothing and the winner of a finale could not leave.
  ScaleIn();
}

void PopupItemUnlocked::Initialize() {
  const UserDataManager* data = UserDataManager::Instance ? &*UserDataManager::Instance : nullptr;
  const int raceIndex = data && data->activeMission ? data->activeMission->idx : 0;
  const Finale* finale = FinaleFor(raceIndex);

  // A fallback, so that the camera sums and the fly-in below have a stand to work on when no row
  // matches.
  ActiveTrophyTransform = WhipTrophy;
  if (finale) {
    const Ref<Object>& stand = this->*(finale->stand);
    // The model is loaded before the layers are set, because StopSpinning and EnableTrophies pass
    // the layer on to a stand's children and must find it there.
    LoadTrophyFromPath(stand, std::string(TrophyFolder) + std::string(finale->trophy));
    ActiveTrophyTransform = stand;
  }
  // All three stands are reset first; EnableTrophies then puts just the ones won so far on the
  // trophy layer and sets them turning.
  for (const auto& stand : {WhipTrophy, SaddleTrophy, ReinTrophy}) StopSpinning(*stand);

  if (finale) {
    std::vector<Ref<Object>> trophies;
    for (const auto member : finale->spinning) trophies.push_back(this->*member);
    EnableTrophies(trophies);
    // A backing 380 wide with a fill of 0.33 gives 125.4, cut to 125. A full bar takes the
    // measured width as it is, with no rounding.
    const float fillWidth = finale->fill >= 1 ? static_cast<float>(_progressWidth)
                                              : std::floor(_progressWidth * finale->fill);
    ProgressFillSprite->SetWidth(fillWidth);
    TitleLabel->SetText(iLoc::T(finale->titleKey));
    SubtitleLabel->SetText(iLoc::T(finale->subtitleKey));
    ProgressLabel->SetText(std::string(finale->progress) + iLoc::T("UNLOCKED").ToString());
  }

  GodRays->SetLocalScale(0);
  // The rays shine behind the trophy that flies in, where its camera shows it on the card.
  const Object& eye = RenderTexCamera->GetObject();
  const float depth = ActiveTrophyTransform->LocalPosition().z - eye.LocalPosition().z;
  if (depth > 0) {
    // Half the height the camera sees at the trophy's depth. With a 60 degree view and a depth of
    // 100 it is about 57.7, so a holder 400 high has about 3.47 units to each world unit. A depth
    // of zero or less has no such scale and leaves the rays where they are.
    const float halfHeight = depth * std::tan(glm::radians(RenderTexCamera->fieldOfView / 2));
    const float unitsPerWorld = RenderTexHolder->Height() / 2 / halfHeight;
    GodRays->SetLocalPosition({ActiveTrophyTransform->LocalPosition().x * unitsPerWorld,
                               GodRays->LocalPosition().y, GodRays->LocalPosition().z});
  }
  Object& trophy = *ActiveTrophyTransform;
  trophy.SetLocalPosition({trophy.LocalPosition().x, trophy.LocalPosition().y, FlyInFrom});
  Tweens::MoveLocalZ(trophy, FlyInTo, FlyTime)
      .SetEase(Ease::OutSine)
      .OnComplete(this, &PopupItemUnlocked::Shine);
}

Ref<Object> PopupItemUnlocked::LoadTrophyFromPath(const Ref<Object>& parent,
                                                  std::string_view path) {
  if (!parent || !Prefab::Exists(path)) return {};
  const Ref<Object> trophy = Instantiate(Prefab::Template(path), parent);
  if (trophy) {
    trophy->SetLocalPosition(Vec3(0));
    trophy->SetLocalRotation(Quat(1, 0, 0, 0));
    trophy->SetLocalScale(1);
  }
  return trophy;
}

void PopupItemUnlocked::EnableTrophies(const std::vector<Ref<Object>>& trophies) {
  for (const auto& stand : trophies) {
    if (!stand) continue;
    stand->SetLayer(TrophyLayer, /*withChildren=*/true);
    stand->GetOrAdd<TrophySpinner>()->SetRate({0, SpinRate, 0});
  }
}

void PopupItemUnlocked::Shine() {
  // The fly-in ends at -40, beyond the resting place, and this second move eases back to 0, or to
  // 38 for the reins.
  const float rest = ActiveTrophyTransform == ReinTrophy ? ReinsRest : 0;
  Tweens::MoveLocalZ(ActiveTrophyTransform, rest, FlyTime).SetEase(Ease::OutSine);
  Tweens::Scale(GodRays, 1, GodRaysTime).SetDelay(GodRaysDelay).SetEase(Ease::OutSine);
}

void PopupItemUnlocked::Update() { WDPopupBase::Update(); }

void PopupItemUnlocked::OnCloseClicked() {
  if (!TakeChoice()) return;
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  Tweens::Scale(PopupContainer, 0, HideTime)
      .SetEase(Ease::OutExpo)
      .OnComplete(this, &PopupItemUnlocked::OnPopupHidden);
}

void PopupItemUnlocked::OnPopupHidden() {
  RestoreAmbientLight();
  if (InGameFlowManager::Instance) InGameFlowManager::Instance->Finish("");
  ClosePopup();
}

// The back key closes it too, without leaving the race; the light must come back all the same.
void PopupItemUnlocked::ClosePopup() {
  RestoreAmbientLight();
  WDPopupBase::ClosePopup();
}

void PopupItemUnlocked::RestoreAmbientLight() {
  // The exchange lets just the first call after dimming restore the light. OnPopupHidden reaches
  // this twice, once directly and once through ClosePopup, and the second call must not overwrite
  // what the scene has set since.
  if (!std::exchange(_isDimmed, false)) return;
  RenderSettings::Current().ambientIntensity = _ambientIntensity;
}
