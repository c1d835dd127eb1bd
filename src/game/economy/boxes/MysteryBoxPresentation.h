// The opening of a mystery box: it drops in, waits for a tap, bursts open, and shows what it holds
// one prize at a time, each collected with a tap. The clips of its animator call back at their
// marked moments, and the box is paid at its first opening.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiAnimator.h"
#include "game/Engine.h"
#include "game/data/static/Collectible.h"

class HorseAppearanceIcon;
class PopupMysteryBoxScript;

class MysteryBoxPresentation : public Component {
 public:
  enum class BOX_STATES { INIT, INTRO, IDLE, OPENING, READY_TO_CLAIM, CLAIMED };

  static void Describe(Schema<MysteryBoxPresentation>& schema);

  void Reset();
  void OnBoxClicked();
  // Called by the clips.
  void EnterIdleState();
  void EnterReadyToClaimState();
  void EvtPlayIdleSound();
  void ClosePopup();

  void SetRewards(std::vector<CollectibleReward> rewards) {
    collectiblesToAward = std::move(rewards);
  }
  BOX_STATES State() const { return boxState; }

  Ref<Label> PrizeTitle;
  Ref<Label> PrizeAmount;
  Ref<Sprite> PrizeImage;
  Ref<Sprite> CurrencyTypeIcon;
  Ref<HorseAppearanceIcon> SkinTextureSprite;
  Ref<Label> TapHint;
  std::string OpenAnimation = "OpenBox";
  std::string OpenBoxNextItem = "OpenBoxNextItem";
  std::string DropAnimation = "BoxDrop";
  std::string PrizeIdleAnimation = "PrizeIdle";
  std::string PrizeCollectedAnimation = "PrizeCollected";
  std::string PrizeCollectedStep = "PrizeCollectedStep";
  BOX_STATES boxState = BOX_STATES::INIT;
  Ref<PopupMysteryBoxScript> ParentPopup;
  std::vector<CollectibleReward> collectiblesToAward;
  int rewardsShown = 0;
  Ref<AudioSource> BoxAudioSrc;

 private:
  void Start() override;
  void Play(const std::string& clip);
  void ShowReward(const CollectibleReward& reward);
  void ShowTapHint(std::string_view key);

  Ref<UiAnimator> animator;
};
