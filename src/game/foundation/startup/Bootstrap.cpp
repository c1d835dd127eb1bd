/*
 * Drives start-up from the splash to the ready state. Update advances a state machine through
 * stage0, the bundle download, stage1 and stage2, while CallingInit waits for its end and then
 * signs in. The finished synchronisation of the save, or its timeout, leads to GetDynamicData and
 * on to FinishStartup, which adds the managers and sets _isReady. Both waits pair an event with a
 * delayed call, and whichever comes first takes back the other. A failed download halts Update
 * until the player retries.
 */
#include "game/foundation/startup/Bootstrap.h"

#include <memory>

#include "engine/render/ShaderVariants.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/PremiumHorseManager.h"
#include "game/data/player/TimedEnergyManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/AWSManager.h"
#include "game/data/save/CognitoStorageStrategy.h"
#include "game/data/save/PersistentData.h"
#include "game/economy/ads/AdManager.h"
#include "game/economy/ads/OBAdsManager.h"
#include "game/economy/boxes/MysteryBoxManager.h"
#include "game/economy/offercodes/OfferCodeManager.h"
#include "game/economy/offers/WDBundleManager.h"
#include "game/economy/offerwall/WDOfferWallManager.h"
#include "game/economy/purchase/IAPPlugin.h"
#include "game/economy/purchase/PurchaseManager.h"
#include "game/economy/store/WDStoreItemManager.h"
#include "game/economy/wheel/DynamicPrizeDataManager.h"
#include "game/foundation/assets/AssetBundles.h"
#include "game/foundation/assets/AssetLoader.h"
#include "game/foundation/assets/CurrentBundleVersion.h"
#include "game/foundation/assets/WDNetworkTester.h"
#include "game/foundation/assets/WDSceneManager.h"
#include "game/foundation/config/SYRemoteResources.h"
#include "game/foundation/config/WDDynamicData.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/device/WDCustomerSupportManager.h"
#include "game/foundation/device/WDNativeUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/foundation/startup/BootstrapStage0State.h"
#include "game/foundation/startup/BootstrapStage1State.h"
#include "game/foundation/startup/BootstrapStage2State.h"
#include "game/foundation/startup/DownloadAssetBundlesState.h"
#include "game/online/signin/OBGoogleSignIn.h"
#include "game/race/tutorial/FTUEManager.h"
#include "game/stable/hybrids/HybridTextureManager.h"
#include "game/stable/training/FoalTrainingManager.h"
#include "game/stable/upgrades/TimedUpgradeManager.h"
#include "game/stable/upgrades/UpgradeManager.h"
#include "game/ui/InputLock.h"
#include "game/ui/ScreenManager.h"
#include "platform/Platform.h"

using Stallory::Storage::CognitoStorageStrategy;
using Stallory::Storage::PersistentData;

namespace {

constexpr std::string_view StoreLinkKey = "storePageUrl";
constexpr int CountdownFrom = 4;
// The countdown names the store of the device that the game was built for.
#if defined(__APPLE__)
constexpr std::string_view IncompatibleSaveCountdownKey = "splashTextIncompatibleSaveApple";
#else
constexpr std::string_view IncompatibleSaveCountdownKey = "splashTextIncompatibleSaveGoogle";
#endif

}  // namespace

COMPONENT(Bootstrap) {
  FIELDS(CompanySplash, SplashScreen, SplashLabel, RetryButton, LoadingSpinner);
  OPTIONAL_FIELDS(DebugLabel);
  // Delayed calls and buttons refer to these methods by name in strings, so a renamed method must
  // be changed here and in those strings.
  HANDLERS(HandleInitialDataSyncTimeout, FinishStartup, GoToAppStoreForUpdate,
           DiskFullPopupDismissed, RetryAssetBundleDownloads);
}

// Also false before Awake has run and after the instance is destroyed.
bool Bootstrap::IsReady() { return _instance && _instance->_isReady; }

void Bootstrap::FadeOutSplashScreen() {
  // Only a request: Update does the fading, once start-up is ready and the company splash is over.
  if (_instance) _instance->_isFadingSplash = true;
}

void Bootstrap::SetSplashText(std::function<LocalizedString()> text) {
  _splashText = std::move(text);
  if (SplashLabel && _splashText) SplashLabel->SetText(_splashText());
}

void Bootstrap::UpdateLoadingProgress(unsigned percent) {
  // The number is captured by value, because a language change calls the function again long after
  // this method has returned.
  SetSplashText([percent] {
    return iLoc::T("downloadProgressText", {"percent", std::to_string(percent)});
  });
}

// Life

void Bootstrap::Awake() {
  _instance = this;
  platform::Current().Device().SetSleepTimeoutEnabled(false);
  CompanySplash->SetActive(true);
  // The managers that FinishStartup adds live on this object, so it has to outlast a change of
  // scene.
  GetObject().KeepAcrossLoads();
  if (DebugLabel) DebugLabel->Destroy();
  SYRemoteResources::Instance()->DefineResources();
  LoadShaders();
  CognitoStorageStrategy::OnDiskFull.Subscribe(this, &Bootstrap::HandleDiskFull);
  iLoc::OnLanguageChanged.Subscribe(this, [this](iLoc::Language) {
    // This subscription can outlive the splash, which Update destroys after the fade, so the label
    // and the button are tested first.
    if (SplashLabel && _splashText) SplashLabel->SetText(_splashText());
    const Ref<Label> retry = RetryButton ? RetryButton->GetInChildren<Label>(true) : Ref<Label>();
    if (retry && !retry->Text().empty()) retry->SetText(iLoc::T("TRY AGAIN?"));
  });
}

void Bootstrap::LoadShaders() {
  const auto variants = WDCore::AssetLoader::Load<const ShaderVariants>("ShaderVariants");
  // Missing variants cost only the warm-up; start-up goes on.
  if (!variants) return Logger.Warning("Could not load ShaderVariants to pre-load shaders");
  if (!variants->IsWarmedUp()) StartRoutine(WarmUpBehindTheSplash(variants));
}

// Compiling takes a while, so the splash is shown first.
Routine Bootstrap::WarmUpBehindTheSplash(std::shared_ptr<const ShaderVariants> variants) {
  // The routine holds its own share of the variants, which keeps them alive across this wait after
  // LoadShaders has returned.
  co_await EndOfFrame();
  variants->WarmUp();
}

void Bootstrap::Start() {
  auto download = std::make_shared<DownloadAssetBundlesState>();
  download->OnDownloadProgress.Subscribe(this, &Bootstrap::UpdateLoadingProgress);
  _bootstrapStateMachine.AddState(
      "stage0", std::make_shared<BootstrapStage0State>(GetObject()), [this] {
        // SetDownloadErrorMode shows and hides the button, so its label must be found while it is
        // inactive too.
        if (const Ref<Label> label = RetryButton->GetInChildren<Label>(/*includeInactive=*/true))
          label->SetText(iLoc::T("TRY AGAIN?"));
        RetryButton->Get<Button>()->SetHandler(GetObject(), "RetryAssetBundleDownloads");
      });
  _bootstrapStateMachine.AddState("downloadassetbundles", download,
                                  [this] { SetSplashText([] { return iLoc::T("LOADING"); }); });
  _bootstrapStateMachine.AddState("stage1", std::make_shared<BootstrapStage1State>(GetObject()));
  _bootstrapStateMachine.AddState("stage2", std::make_shared<BootstrapStage2State>(GetObject()));
  // The paths form a single chain, and stage2 has no way on.
  _bootstrapStateMachine.AddPath("stage0", "downloadassetbundles");
  _bootstrapStateMachine.AddPath("downloadassetbundles", "stage1");
  _bootstrapStateMachine.AddPath("stage1", "stage2");
  _bootstrapStateMachine.Start("stage0");
  StartRoutine(CallingInit());
}

Routine Bootstrap::CallingInit() {
  // A minimum, not a fixed moment: states that are complete after 4 seconds still wait until 6,
  // while states that need 20 seconds put the sign-in off until then.
  co_await RealSeconds(SignInDelay);
  // The sign-in needs the managers of the last state, which a failed download can hold back.
  co_await Until([this] { return _bootstrapStateMachine.IsComplete(); });
  // A player who signed in with Google in an earlier run stays signed in, without being asked.
  auto googleToken = std::make_shared<std::optional<std::string>>();
  // Without this component the token stays empty, and the sign-in goes on without one.
  if (const Ref<OBGoogleSignIn> signIn = OBGoogleSignIn::Instance()) {
    co_await signIn->ResumeSignIn(googleToken, &Bootstrap::AdoptLateGoogleToken);
  }
  // No user is passed, so SignIn takes the branch that synchronises, with or without a token.
  InitializeGoogleDependencies({}, *googleToken);
}

// Start-up has gone on without the renewal, with the identity of the account but not its login:
// the login that comes now gets the identity its credentials, for the save and the backend.
void Bootstrap::AdoptLateGoogleToken(const std::string& idToken) {
  // Before the first SignIn there is no login to complete, as AWSManager is initialised there.
  if (!_instance || !_instance->_hasSignedInBefore || !AWSManager::Instance) return;
  AWSManager::Instance->SetCredentials(idToken, [] { PersistentData::Synchronize(); });
}

void Bootstrap::Update() {
  // In the error state everything here stands still: the states, the splash timer and the fade.
  if (_inErrorState) return;
  if (!_bootstrapStateMachine.IsComplete()) {
    try {
      // Only a failed bundle download leads to the retry button; other exceptions pass through to
      // the caller.
      _bootstrapStateMachine.Update();
    } catch (const WDCore::AssetBundleDownloadFailedException&) {
      SetDownloadErrorMode(true);
      return;
    }
  }
  // Counts on while the states are still running, so the company splash can end during the
  // download.
  _elapsed += Time::Delta();
  if (_elapsed > CompanySplashTime && !_isCompanySplashDone) {
    _isCompanySplashDone = true;
    CompanySplash->SetActive(false);
  }
  if (_isReady && _isFadingSplash && _isCompanySplashDone && SplashScreen) {
    // At 0.8 a second, a full alpha of 1 is gone after 1.25 seconds; a frame of 0.1 seconds takes
    // away 0.08. The clamp stops a long frame at zero.
    const float alpha =
        std::clamp(SplashScreen->Alpha() - SplashFadeRate * Time::Delta(), 0.f, 1.f);
    SplashScreen->SetAlpha(alpha);
    if (alpha <= 0) {
      _isFadingSplash = false;
      SplashScreen->GetObject().Destroy();
    }
  }
}

void Bootstrap::OnDestroy() {
  // If another Bootstrap has since become the instance, it stays registered.
  if (_instance.Get() == this) _instance = nullptr;
}

void Bootstrap::OnApplicationPause(bool paused) {
  if (!paused) NotificationManager::Clear();
}

// Signing in

void Bootstrap::InitializeGoogleDependencies(const std::optional<UserInfo>& user,
                                             const std::optional<std::string>& googleToken) {
  if (_instance) _instance->SignIn(user, googleToken);
}

void Bootstrap::SignIn(const std::optional<UserInfo>& user,
                       const std::optional<std::string>& googleToken) {
  if (user) PopulateUserWithGraphDetails(*user);
  // Marks the first call. The subscriptions and writers that must be registered only once depend
  // on it, while the rest runs again at each sign-in.
  const bool isFirst = !std::exchange(_hasSignedInBefore, true);
  if (isFirst) {
    // Subscribed before the first synchronisation, so that a bad save found by it is reported
    // here.
    PersistentData::OnReadCorruptData.Subscribe(this, &Bootstrap::HandleCorruptData);
    PersistentData::OnIncompatibleGameSave.Subscribe(this, &Bootstrap::HandleIncompatibleGameSave);
  }
  // Must come before PersistentData::Initialize, which is given the sync manager of AWSManager.
  AWSManager::Instance->Initialize(googleToken);
  PersistentData::Initialize(*AWSManager::Instance->syncManager);
  if (isFirst) {
    PersistentData::RegisterRecordWriter(RegionDataManager::Instance);
    PersistentData::RegisterRecordWriter(UserDataManager::Instance);
    PersistentData::RegisterRecordWriter(UserHorseManager::Instance);
    PersistentData::RegisterRecordWriter(iLoc::Instance);
    PersistentData::RegisterRecordWriter(UpgradeManager::Instance);
    PersistentData::RegisterRecordWriter(FoalTrainingManager::Instance);
  }
  // A guest synchronises, and so does anyone with a token. A known user without a token does not
  // wait for the cloud and takes the timeout's way at once, loading without a synchronisation.
  if (!user || googleToken) {
    // Taken back first, so that a second sign-in during the wait does not have its result handled
    // twice.
    PersistentData::OnSynchronize.Unsubscribe(&_initialSyncListener);
    PersistentData::OnSynchronize.Subscribe(&_initialSyncListener,
                                            [this] { HandleInitialDataSync(); });
    PersistentData::Synchronize();
    // A call left from an earlier sign-in is dropped, so the ten seconds start anew.
    CancelCalls("HandleInitialDataSyncTimeout");
    CallLater(InitialSyncTimeout, "HandleInitialDataSyncTimeout");
  } else {
    HandleInitialDataSyncTimeout();
  }
  // Comes after the first Initialize, so an identity change raised during that call does not reach
  // the handler.
  if (isFirst) AWSManager::OnIdentityChange.Subscribe(this, PersistentData::HandleIdentityChange);
}

void Bootstrap::PopulateUserWithGraphDetails(const UserInfo& user) {
  User& profile = *UserDataManager::Instance->userData;
  profile.SetGoogleID(user.sub);
  profile.SetEmail(user.email);
  profile.SetFirstName(user.name);
  profile.SetLastName(user.family_name);
  profile.SetProfilePicUrl(user.picture);
  profile.SetNickName(user.name + " " + user.family_name);
}

void Bootstrap::HandleInitialDataSyncTimeout() {
  if (_isReady) {
    return Logger.Error(
        "Somehow getting a call to HandleInitialDataSyncTimeout when we are already ready!  "
        "Ignoring.");
  }
  // Stands in for the synchronisation that did not finish; from here on the path is the same as
  // after a successful one.
  PersistentData::ForceDataLoadWithoutSync();
  HandleInitialDataSync();
}

void Bootstrap::HandleInitialDataSync() {
  // The event and the timeout both lead here. Ending both keeps the slower one from starting the
  // configuration step a second time.
  CancelCalls("HandleInitialDataSyncTimeout");
  PersistentData::OnSynchronize.Unsubscribe(&_initialSyncListener);
  StartRoutine(GetDynamicData());
}

Routine Bootstrap::GetDynamicData() {
  // Offline there is no configuration to wait for, so start-up finishes at once.
  if (!WDNetworkTester::IsOnline()) {
    FinishStartup();
    co_return;
  }
  // Set before the grace period, so the five seconds include it. The download event is listened
  // for after 1 second: data arriving at 3 seconds finishes start-up then, and without any it
  // finishes at 5.
  CallLater(ConfigurationWait, "FinishStartup");
  co_await Seconds(ConfigurationGrace);
  WDDynamicData::OnDataDownloaded.Subscribe(&_configurationListener,
                                            [this](const JsonView&) { FinishStartup(); });
}

void Bootstrap::FinishStartup() {
  // The delayed call, the download event and a repeated sign-in can each lead here, but the
  // managers may be added only once.
  if (_isReady) return;
  CancelCalls("FinishStartup");
  WDDynamicData::OnDataDownloaded.Unsubscribe(&_configurationListener);
  Object& self = GetObject();
  // In this order: each wakes as it is added, and may rely on those before it.
  self.Add<OBAdsManager>();
  self.Add<IAPPlugin>();
  self.Add<WDStoreItemManager>();
  self.Add<TimedUpgradeManager>();
  self.Add<TimedEnergyManager>();
  self.Add<WDSceneManager>();
  self.Add<FTUEManager>();
  self.Add<WDRuntime>();
  self.Add<WDCustomerSupportManager>();
  self.Add<WDOfferWallManager>();
  self.Add<AdManager>();
  self.Add<Managers::PurchaseManager>();
  self.Add<HybridTextureManager>();
  self.Add<PremiumHorseManager>();
  self.Add<MysteryBoxManager>();
  self.Add<OfferCodeManager>();
  self.Add<WDBundleManager>();
  self.Add<PrizeWheel::DynamicPrizeDataManager>();
  // The reminders replace those of the same types from an earlier run, so their days count from
  // the latest start.
  NotificationManager::CreateRetentionNotifications();
  _isFadingSplash = true;
  // Set last, so whoever sees IsReady return true finds the managers added.
  _isReady = true;
}

// When start-up fails

void Bootstrap::SetDownloadErrorMode(bool on) {
  _inErrorState = on;
  RetryButton->SetActive(on);
  LoadingSpinner->SetActive(!on);
  if (on) {
    SetSplashText([] { return iLoc::T("lblConnectionError"); });
    // Update stands still in this state and would not hide the company splash, which is therefore
    // done here.
    CompanySplash->SetActive(false);
  }
}

void Bootstrap::RetryAssetBundleDownloads() {
  Logger.Debug("Trying to redownload");
  // The failed state is reset before the error state ends, so the next Update begins it afresh.
  _bootstrapStateMachine.ResetCurrentState();
  SetDownloadErrorMode(false);
}

void Bootstrap::HandleCorruptData(const std::string& /*message*/) {
  // Otherwise the timeout could load the save and finish start-up while the message is on show.
  CancelCalls("HandleInitialDataSyncTimeout");
  SetSplashText([] { return iLoc::T("Corrupt data detected"); });
  // The flag is set only when WDNativeUtils exists, because the second half of the test is skipped
  // without it. A later report can then still start the flow, which runs once from here.
  if (WDNativeUtils::Instance && !std::exchange(_hasSentMessage, true))
    DoIncompatibilityFlow("Corrupt data detected for version " + CurrentBundleVersion::version());
}

void Bootstrap::HandleIncompatibleGameSave() { DoIncompatibilityFlow(""); }

void Bootstrap::DoIncompatibilityFlow(const std::string& errorMessage) {
  // Keeps the timeout from carrying start-up on while the player is being sent to the store.
  CancelCalls("HandleInitialDataSyncTimeout");
  // After start-up a popup without a close button leads to the store. Before it, the splash text
  // counts down instead. An empty message stands for an incompatible save and selects the matching
  // log text.
  if (_isReady) {
    if (ScreenManager::Instance) {
      ScreenManager::Instance->CreateFTUEPopup(
          LocalizationKey("newUpdateTitle"), LocalizationKey("popupTextIncompatibleSave"),
          PopupButton("OKAY", GetObject(), "GoToAppStoreForUpdate"), /*allowClose=*/false);
    }
    Logger.Error(errorMessage.empty() ? "Incompatible game save found after boot" : errorMessage);
  } else {
    StartRoutine(StartIncompatibleGameSaveCountdown());
    Logger.Error(errorMessage.empty() ? "Incompatible game save found at boot" : errorMessage);
  }
}

Routine Bootstrap::StartIncompatibleGameSaveCountdown() {
  // Shows 4, 3, 2 and 1 for a second each, so the store opens after four seconds.
  for (int second = CountdownFrom; second >= 1; --second) {
    SetSplashText([second] {
      return iLoc::T(IncompatibleSaveCountdownKey, {"time", std::to_string(second)});
    });
    co_await Seconds(1);
  }
  GoToAppStoreForUpdate();
}

void Bootstrap::GoToAppStoreForUpdate() {
  Utils::InputLock::Lock(/*isHidden=*/true);
  const std::string link = platform::Current().Deployment().Text(StoreLinkKey);
  if (!link.empty()) platform::Current().Device().OpenUrl(link);
}

void Bootstrap::HandleDiskFull() {
  const Ref<ScreenManager> screens = ScreenManager::Instance;
  // With nowhere to put a popup the report is dropped, and while one is showing further reports
  // add no second.
  if (!screens || !screens->ScreenParentPopup || diskFullPopupIsShowing) return;
  diskFullPopupIsShowing = true;
  screens->CreateMiniPopup(
      iLoc::T("diskfull"),
      BetterPopupButton(PopupButton("OK", GetObject(), "DiskFullPopupDismissed")),
      {this, [this] { DiskFullPopupDismissed(); }});
  // A popup that could not be made must not hold back the next one.
  if (!screens->ScreenParentPopup->Find("PopupMini")) diskFullPopupIsShowing = false;
}

// The button and the popup's own callback both lead here; running twice for one popup changes
// nothing.
void Bootstrap::DiskFullPopupDismissed() { diskFullPopupIsShowing = false; }
