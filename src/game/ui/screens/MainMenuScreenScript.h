// The hub of the front end, standing in front of the barn: the way to the races, the race season,
// the season leaders, the prize wheel, the stable and the options. It brings its buttons in one
// after another, asks the questions that wait for the start of a run, and asks before the back key
// ends the game.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class MainMenuScreenScript : public Component {
 public:
  static void Describe(Schema<MainMenuScreenScript>& schema);

  // Addresses in the deployment: the game's page in the store, the short link that a shared picture
  // carries, and the product that the in-house button advertises. Any may be empty.
  static constexpr std::string_view StorePageKey = "storePageUrl";
  static constexpr std::string_view ShareLinkKey = "shareLinkUrl";
  static constexpr std::string_view InhouseProductKey = "inhouseAdUrl";

  void OnPlayButtonClicked();
  void OnWheelButtonClicked(Ref<Object> btn);
  void OnStableButtonClicked();
  // The season leaders; its button may first claim the prizes of an ended week.
  void OnNewPlayButtonClicked(Ref<Object> btn);
  void OnLiveEventButtonClicked();
  void OnCreateRaceSeasonHorse();
  void OnOptionsButtonClicked();
  void OnLogoClicked();
  void OnNewsButtonClicked();
  void OnFreeHorseshoesClicked();
  void OnInhouseButtonClicked();
  void OnShareButtonClicked();
  void OnFoalPoppitTap(Ref<Object> btn);
  void OnMotdChosen();
  void OnBarnTap();
  void LockInput() { _isInputLocked = true; }
  void UnlockInput() { _isInputLocked = false; }
  void GoToAppStore();
  void GoToAppStoreForced();
  void KillTheApp();

  bool IsInputLocked() const { return _isInputLocked; }
  // Whether the store has a newer build than `buildNumber`, the device's text. A build that is not
  // a number, or that comes before the first counted one, is never asked to update.
  static bool IsUpdateAvailable(std::string_view buildNumber, int latestBuild);

  Ref<Object> BottomBacking;
  Ref<Object> BtnSpecials;  // The stable.
  Ref<Object> BtnOptions;   // The prize wheel.
  Ref<Object> BtnPlay;
  Ref<Object> BtnLiveEvent;
  Ref<Object> Logo;
  Ref<Object> BtnFacebook;
  Ref<Object> BtnAskFriends;
  Ref<Object> BtnFreeHorseshoes;
  Ref<Object> BtnInhouseAd;
  std::string inhouseImage;  // The in-house button's picture, which the layout shows.
  Ref<Label> ProgressLabel;
  Ref<Object> MainContainer;
  Ref<Object> BtnShare;
  Ref<Object> BtnSeasonCompetition;
  std::vector<Ref<Sprite>> SpecialFlowerGraphics;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void BringButtonsIn(bool isReturning);
  void RunBootPopupChecks();
  Routine SwapEventButtons();
  // Moves the buttons out and then leaves by `continuation`; nothing while the input is locked.
  void SlideOut(const Ref<Object>& clicked, const Ref<Object>& other1, const Ref<Object>& other2,
                std::function<void()> continuation);
  Routine DoSlideOut(Ref<Object> clicked, Ref<Object> other1, Ref<Object> other2,
                     std::function<void()> continuation);
  // After a change of screen that did not happen, such as to a screen that the game lacks: puts
  // back what the change had set up for the next screen, and answers whether that was needed.
  bool HasStayedAfterLeaving();
  // The same, and brings the buttons back in after they have slid out.
  void ComeBackIfStillHere();
  void OpenSeasonLeaders();
  void EnterLiveEvent();
  bool IsQuitQuestionWanted() const;

  bool _isInputLocked = true;
  bool _showFreeHorseshoes = false;
};
