// Takes the game from its first scene to a ready state: it shows the splash, runs the start-up
// states, signs the player in and brings in the save, waits a little for a fresh configuration,
// adds the long-lived managers to its own object and says that it is ready. It also owns the three
// ways in which start-up can fail: a failed download, a save that cannot be read, and a full disk.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/ShaderVariants.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/Engine.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/StateMachine.h"
#include "game/foundation/localisation/LocalizedString.h"
#include "game/online/signin/UserInfo.h"

class Bootstrap : public Component {
 public:
  static void Describe(Schema<Bootstrap>& schema);

  static constexpr float CompanySplashTime = 2;
  static constexpr float SplashFadeRate = 0.8f;  // Of alpha, a second.
  static constexpr float SignInDelay = 6;        // Real seconds.
  static constexpr float InitialSyncTimeout = 10;
  static constexpr float ConfigurationWait = 5;
  static constexpr float ConfigurationGrace = 1;

  static bool IsReady();
  static void FadeOutSplashScreen();
  // Signs the player into the cloud identity, a guest without a token, and synchronises the save.
  // A repeated call registers nothing twice.
  static void InitializeGoogleDependencies(const std::optional<UserInfo>& user,
                                           const std::optional<std::string>& googleToken);

  Ref<Object> CompanySplash;
  Ref<Panel> SplashScreen;
  Ref<Label> SplashLabel;
  Ref<Object> DebugLabel;
  Ref<Object> RetryButton;
  Ref<Object> LoadingSpinner;

  // Called by name: from delayed calls, and from popup buttons.
  void HandleInitialDataSyncTimeout();
  void FinishStartup();
  void GoToAppStoreForUpdate();
  void DiskFullPopupDismissed();
  void RetryAssetBundleDownloads();

  // The text is written again, in the new language, when the language changes under the splash:
  // the save may bring another one than the device's.
  void SetSplashText(std::function<LocalizedString()> text);
  void UpdateLoadingProgress(unsigned percent);

 private:
  static inline Ref<Bootstrap> _instance;
  static inline bool diskFullPopupIsShowing = false;
  static inline Wendrel::Logger Logger{"Bootstrap"};

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void LoadShaders();
  Routine WarmUpBehindTheSplash(std::shared_ptr<const ShaderVariants> variants);
  Routine CallingInit();
  static void AdoptLateGoogleToken(const std::string& idToken);
  void SignIn(const std::optional<UserInfo>& user, const std::optional<std::string>& googleToken);
  void PopulateUserWithGraphDetails(const UserInfo& user);
  void HandleInitialDataSync();
  Routine GetDynamicData();
  void SetDownloadErrorMode(bool on);
  void HandleCorruptData(const std::string& message);
  void HandleIncompatibleGameSave();
  void DoIncompatibilityFlow(const std::string& errorMessage);
  Routine StartIncompatibleGameSaveCountdown();
  void HandleDiskFull();

  std::function<LocalizedString()> _splashText;
  bool _isFadingSplash = false;
  bool _isReady = false;
  float _elapsed = 0;
  bool _isCompanySplashDone = false;
  bool _inErrorState = false;
  StateMachine _bootstrapStateMachine;
  bool _hasSentMessage = false;
  bool _hasSignedInBefore = false;
  // Subscriptions that are taken back on their own.
  Referable _initialSyncListener;
  Referable _configurationListener;
};
