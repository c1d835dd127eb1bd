/*
 * Shows the stable one tier at a time. _viewingRegionIdx is an index into _availableTiers, not a
 * tier; ViewingTier translates it. Start finds the first index and Page moves it, and both end in
 * Initialize, which sets the lock, the camera and the unlock counts at once but changes the card's
 * text only when the card has slid out. Before another of the horse's screens opens, the viewed
 * tier is made the current region. Breeding looks one index ahead, to see whether the next tier's
 * place is still free.
 */
#include "game/stable/screens/MyStableScreenScript.h"

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/PremiumHorseManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/appearance/UnlockProgressListPopup.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/stable/cameras/WDUserCameraControl.h"
#include "game/stable/foals/FoalManager.h"
#include "game/ui/ScreenManager.h"

COMPONENT(MyStableScreenScript) {
  FIELDS(PrimaryPanel, CameraButton, CamIconCamera, CamIconClose, CurHorseLabel, CurTierLabel,
         StatsObject, TotalEarningsLabel, TotalRacesLabel, FinishesLabel, HorseValueLabel,
         FastestFullLabel, FastestSprintLabel, AppearanceButton, BreedingButton,
         BreedingButtonLabel, UpgradesButton, RightButton, LeftButton, LockPanel,
         BreedPatternsUnlockCount, JockeySilkUnlockCount, UnlockStatusPopup);
  HANDLERS(OnLeftPressed, OnRightPressed, OnCameraButtonPressed, OnAppearancePressed,
           OnUpgradesPressed, OnBreedingSelect, OnViewBreedingUnlocks, OnViewJockeySilkUnlocks,
           OnTurnPress, OnTurnDrag, SetBreedingButtonType);
}

namespace {

using LifeStage = Horse::LifeStage;

constexpr int LastCareerTier = RegionDataManager::MAX_REGIONS;
constexpr int SeasonTier = RegionDataManager::SPECIAL_REGIONS[0];

// Parts of the layout that only dress the details: the card's header takes the tier's colour, and
// the record gives way to a line of its own when there is none to show.
constexpr std::string_view CardHeaderPath = "HorseCard/Header";
constexpr std::string_view RecordPath = "HorseCard/Record";
constexpr std::string_view NoRecordPath = "HorseCard/NoRecord";
constexpr std::string_view LockReasonPath = "Reason";

Wendrel::Logger logger("MyStableScreenScript");

LocalizedString Text(std::string text) { return LocalizedString::Verbatim(std::move(text)); }

LocalizedString TierText(int tier) { return iLoc::T("tierNumber", {"tier", std::to_string(tier)}); }

void SetText(const Ref<Label>& label, const LocalizedString& text) { label->SetText(text); }

// A missing horse is neither adult nor unborn, so a false here does not imply a true from
// IsUnborn.
bool IsAdult(const std::shared_ptr<Horse>& horse) {
  return horse && horse->lifeStage() == LifeStage::ADULT;
}

bool IsUnborn(const std::shared_ptr<Horse>& horse) {
  return horse && horse->lifeStage() == LifeStage::UNBORN;
}

bool IsRegionLocked(int tier) {
  // Without a region manager every tier counts as locked.
  return !RegionDataManager::Instance || RegionDataManager::Instance->GetIsRegionLocked(tier);
}

// A caption and its value, punctuated as the language does ("Courses : 12").
LocalizedString StatLine(std::string_view caption, const LocalizedString& value) {
  // The caption is itself a key: it is translated first and then set, with the value, into the
  // "statValue" pattern, which leaves order and punctuation to the translation.
  return iLoc::T("statValue",
                 {"stat", iLoc::T(LocalizationKey(caption)).ToString(), "value", value.ToString()});
}

// A best time, or "not yet" in the form that the caller gives.
LocalizedString BestTime(float seconds, const LocalizedString& notYet) {
  if (seconds >= MyStableScreenScript::NoTimeYet) return notYet;
  return Text(NumberFormat::Format(seconds, "F") + "s");
}

}  // namespace

// Life

void MyStableScreenScript::Awake() {
  _availableTiers = RegionDataManager::TierDictionary();
  // The turning control is optional. Every later use tests the pointer, so without the barn or its
  // camera the screen works but the horse cannot be turned.
  if (BarnHelpers::Instance && BarnHelpers::Instance->CameraStable) {
    _userCameraControl = BarnHelpers::Instance->CameraStable->Get<WDUserCameraControl>();
  }
  if (_userCameraControl) _userCameraControl->Activate();
  // Has to be read before the toggle below, which sends the button to this height when it leaves
  // camera mode.
  _defaultCamButtonPos = CameraButton->LocalPosition();
  // It starts in camera mode only so that this first toggle sets up the normal one.
  ToggleCameraMode();
}

void MyStableScreenScript::Start() {
  _unlockProgressListPopupScript = UnlockStatusPopup->Get<UnlockProgressListPopup>();
  // Filled before it is hidden; the two unlock buttons later ask this same script for their panel.
  if (_unlockProgressListPopupScript) _unlockProgressListPopupScript->SetData();
  UnlockStatusPopup->SetActive(false);

  if (BarnHelpers::Instance) BarnHelpers::Instance->RefreshStable(false);
  if (ScreenManager* manager = ScreenManager::Instance.Get()) {
    // Only the map is kept as the screen before this one. After any other, the main menu takes its
    // place.
    if (manager->GetLastScreenName() != Screens::SCREEN_MAP()) {
      manager->ResetLastScreen(Screens::SCREEN_MAINMENU);
    }
    manager->SetBackgroundVisibility(false, BackgroundManager::Backgrounds::NORMAL);
    manager->ShowEngineTexture();
  }
  if (BarnHelpers::Instance) BarnHelpers::Instance->EnableMainCamera();
  FoalManager::HideFoalPoppit();

  // Index 0 stands if the viewed tier is not among the available ones.
  _viewingRegionIdx = 0;
  const int viewing =
      RegionDataManager::Instance ? RegionDataManager::Instance->CUR_VIEWING_REGION : 1;
  // The dictionary runs from index to tier, so finding the index of a tier takes a search through
  // its values.
  for (const auto& [index, tier] : _availableTiers) {
    if (tier == viewing) _viewingRegionIdx = index;
  }
  Initialize();
}

void MyStableScreenScript::OnDestroy() {
  // The counterpart of the activation in Awake.
  if (_userCameraControl) _userCameraControl->Deactivate();
}

// The tiers

int MyStableScreenScript::TierAt(int index) const {
  // An index outside the dictionary gives tier 1 and an error in the log, so callers always get a
  // number to work with.
  const auto found = _availableTiers.find(index);
  if (found != _availableTiers.end()) return found->second;
  logger.Error("Failed to get tier from _viewingRegionIdx " + std::to_string(index));
  return 1;
}

int MyStableScreenScript::ViewingTier() const { return TierAt(_viewingRegionIdx); }

int MyStableScreenScript::LastIndex() const {
  // An empty dictionary gives 0, and Page then wraps back to index 0 whichever way it steps.
  return _availableTiers.empty() ? 0 : _availableTiers.rbegin()->first;
}

void MyStableScreenScript::Initialize() {
  const int tier = ViewingTier();
  const std::shared_ptr<Horse> horse = UserHorseManager::GetHorseByTier(tier);
  // A tier without a horse has nothing to dress or upgrade either.
  const bool isLocked = IsRegionLocked(tier) || !IsAdult(horse);
  // The panel covers more than locked regions: a foal, an unborn horse or no horse at all locks
  // the tier as well. ShowLockReason tells these apart.
  LockPanel->SetActive(isLocked);
  ShowLockReason(tier, horse, isLocked);
  // Paging to a locked tier makes no whoosh.
  if (!isLocked && AudioManager::instance) AudioManager::instance->PlayWhooshSound();

  if (BarnHelpers::Instance) BarnHelpers::Instance->ShowStableCamera(tier);

  // Quick paging can leave an earlier slide under way. It is stopped and the card put back at zero
  // first, so that two slides never pull at the same card and each one starts from the same place.
  Tweens::Kill(StatsObject);
  WDUtils::ResetToZero(StatsObject);
  // Each page starts with the plain caption; SetBreedingButtonType is what adds the next tier to
  // it.
  _breedingButtonType = BreedingButtonType::BREEDING;
  SetText(BreedingButtonLabel, iLoc::T("lblBreeding"));

  // Half the screen's height plus a margin, downwards: on a screen 1000 units high the card goes
  // to -500 less the margin.
  const float below = -(ScreenManager::GetUIScreenSize().y / 2) - StatsSlideMargin;
  // The details are changed between the two slides, while the card is down, so the old horse's
  // figures are not seen turning into the new one's. The horse is captured here, but
  // UpdateHorseDetails reads the tier again when it runs; stopping the earlier slide on every page
  // is what keeps the two matched.
  Tweens::MoveLocalY(StatsObject, below, StatsSlideOutTime).OnComplete(this, [this, horse] {
    UpdateHorseDetails(horse);
    Tweens::MoveLocalY(StatsObject, 0, StatsSlideInTime);
  });
  UpdateUnlockCounts();
}

void MyStableScreenScript::ShowLockReason(int tier, const std::shared_ptr<Horse>& horse,
                                          bool isLocked) {
  // The label is looked up only for a locked tier, and a layout without one simply gets no reason.
  const Ref<Object> found = isLocked ? LockPanel->FindBelow(LockReasonPath) : nullptr;
  const Ref<Label> reason = found ? found->Get<Label>() : nullptr;
  if (!reason) return;
  // The order decides when several reasons hold: a foal in a locked region is told about the
  // region, and the foal is named only once the region is open. What remains at the end is a
  // career tier whose horse is unborn or missing.
  if (IsRegionLocked(tier)) {
    reason->SetText(iLoc::T("stableLockedTier"));
  } else if (horse && horse->lifeStage() == LifeStage::FOAL) {
    reason->SetText(iLoc::T("stableLockedFoal"));
  } else if (tier == SeasonTier) {
    reason->SetText(iLoc::T("stableLockedSeason"));
  } else {
    reason->SetText(iLoc::T("stableLockedUnborn"));
  }
}

void MyStableScreenScript::UpdateHorseDetails(const std::shared_ptr<Horse>& curHorse) {
  const int tier = ViewingTier();
  const bool isFoal = curHorse && curHorse->lifeStage() == LifeStage::FOAL;
  // A foal shows its name and its breed, but being no adult it has no record below. An unborn or
  // missing horse shows "TBD" in place of a name.
  if (isFoal) {
    SetText(CurHorseLabel, iLoc::Line(curHorse->name() + " (") + iLoc::T("FOAL") + Text(")"));
    SetText(CurTierLabel, TierText(tier) + Text(" ") + iLoc::T(curHorse->breed()));
  } else {
    SetText(CurHorseLabel, IsAdult(curHorse) ? iLoc::Line(curHorse->name()) : iLoc::T("TBD"));
    // Tiers past the career ones carry no number.
    SetText(CurTierLabel, tier > LastCareerTier ? Text("SPECIAL") : TierText(tier));
  }

  // Starts are not asked about: an adult that has never raced still gets its record, with zeros
  // for the counts. A horse in a locked region shows none, even if it is grown.
  const bool hasRecord = IsAdult(curHorse) && !IsRegionLocked(tier);
  if (hasRecord) {
    const Horse::Stats& stats = curHorse->stats();
    SetText(
        TotalEarningsLabel,
        StatLine("statTotalEarnings", Text(NumberFormat::Dollars(stats.totalEarnings(), "#,0"))));
    SetText(TotalRacesLabel,
            StatLine("statTotalRaces", Text(NumberFormat::Format(stats.starts(), "N0"))));
    // Counts and place words are handed over by name, so that each translation can put them in its
    // own order.
    SetText(FinishesLabel,
            StatLine("statFinishes", iLoc::T("statFinishesCounts",
                                             {"first", NumberFormat::Format(stats.firsts(), "N0"),
                                              "place1", iLoc::T("place1").ToString(), "second",
                                              NumberFormat::Format(stats.seconds(), "N0"), "place2",
                                              iLoc::T("place2").ToString(), "third",
                                              NumberFormat::Format(stats.thirds(), "N0"), "place3",
                                              iLoc::T("place3").ToString()})));
    SetText(HorseValueLabel,
            StatLine("statHorseValue", Text(NumberFormat::Dollars(stats.horseValue(), "N0"))));
    SetText(FastestFullLabel,
            StatLine("statFastestFull", BestTime(stats.fastestFull(), iLoc::T("TBD"))));
    SetText(FastestSprintLabel,
            StatLine("statFastestSprint", BestTime(stats.fastestSprint(), Text("TBD"))));
  } else {
    for (const Ref<Label>& label : {TotalEarningsLabel, TotalRacesLabel, FinishesLabel,
                                    HorseValueLabel, FastestFullLabel, FastestSprintLabel}) {
      // The same card serves every tier, so figures of the horse shown before would stay without
      // this.
      label->SetText("");
    }
  }

  // The header and the two record parts below are looked up by path, and a layout that lacks one
  // of them just goes without.
  if (const Ref<Object> header = StatsObject->FindBelow(CardHeaderPath)) {
    if (const Ref<Sprite> sprite = header->Get<Sprite>())
      sprite->SetColor(UIUtils::GetColorForRegion(tier));
  }
  // The record and the line that replaces it are set from the same flag, so exactly one of them is
  // on where the layout has both.
  if (const Ref<Object> record = StatsObject->FindBelow(RecordPath)) record->SetActive(hasRecord);
  if (const Ref<Object> none = StatsObject->FindBelow(NoRecordPath)) none->SetActive(!hasRecord);
}

// Every region's country has its silks, and the count runs through all of them.
void MyStableScreenScript::UpdateUnlockCounts() {
  int coats = 0;
  int allCoats = 0;
  // Without the horse manager the label reads "0/0"; without the region manager the silks still
  // show their full total, with none won.
  if (PremiumHorseManager::Instance) {
    for (const auto& coat : PremiumHorseManager::Instance->GetPremiumHorses()) {
      ++allCoats;
      if (coat->isUnlocked) ++coats;
    }
  }
  BreedPatternsUnlockCount->SetText(fmt::format("{}/{}", coats, allCoats));

  int silks = 0;
  for (int region = 1; region <= LastCareerTier; ++region) {
    // A region's silks count as won once its championship is complete.
    if (RegionDataManager::Instance &&
        RegionDataManager::Instance->DidCompleteChampionshipInRegion(region)) {
      ++silks;
    }
  }
  JockeySilkUnlockCount->SetText(fmt::format("{}/{}", silks, LastCareerTier));
}

// Paging

void MyStableScreenScript::Page(const Ref<Object>& button, int step) {
  // Wraps at both ends: with indices 0 to 4, a step right from 4 gives 5 and returns to 0, and a
  // step left from 0 gives -1 and goes to 4. This must be settled before Initialize, which looks
  // the tier up by the index.
  _viewingRegionIdx += step;
  if (_viewingRegionIdx < 0) _viewingRegionIdx = LastIndex();
  if (_viewingRegionIdx > LastIndex()) _viewingRegionIdx = 0;
  UIUtils::PunchScale(button, {}, PunchTime);
  Initialize();
  AudioManager::ButtonSound();
}

void MyStableScreenScript::OnLeftPressed() { Page(LeftButton, -1); }

void MyStableScreenScript::OnRightPressed() { Page(RightButton, +1); }

// Turning the horse

void MyStableScreenScript::OnCameraButtonPressed() {
  UIUtils::PunchScale(CameraButton, {}, PunchTime);
  AudioManager::ButtonSound();
  ToggleCameraMode();
}

void MyStableScreenScript::ToggleCameraMode() {
  // Flipped first, since everything below is set from the new mode.
  _inCameraMode = !_inCameraMode;
  CamIconClose->SetActive(_inCameraMode);
  CamIconCamera->SetActive(!_inCameraMode);
  // The button alone moves, and only in height; it stays in view in both modes because it is also
  // the way back.
  Tweens::MoveLocalY(CameraButton, _inCameraMode ? CameraModeButtonY : _defaultCamButtonPos.y,
                     CameraButtonMoveTime);
  // A second press during the fade would otherwise leave two fades working on the same panel. The
  // new one takes over from the old.
  _alphaTween.Kill();
  if (const Ref<Widget> panel = PrimaryPanel->Get<Widget>()) {
    _alphaTween = Tweens::Fade(panel, _inCameraMode ? 0.0f : 1.0f, PanelFadeTime);
  }
}

void MyStableScreenScript::OnTurnPress(bool isPressed) {
  // The press and the drag are only passed on; the turning itself is left to the camera's control.
  if (_userCameraControl) _userCameraControl->OnPress(isPressed);
}

void MyStableScreenScript::OnTurnDrag(Vec2 delta) {
  if (_userCameraControl) _userCameraControl->OnDrag(delta);
}

// Leaving for the horse's other screens

void MyStableScreenScript::MakeViewingTierCurrent() {
  if (!RegionDataManager::Instance) return;
  const int tier = ViewingTier();
  // Both the viewed and the current region are set, so that the screen opened next and the stable
  // on return refer to the same tier.
  RegionDataManager::Instance->ChangeCurViewingRegion(tier);
  RegionDataManager::Instance->CUR_REGION = tier;
}

void MyStableScreenScript::OpenAfterPunch(const Ref<Object>& button, std::string_view screen) {
  // The region is changed at once and not after the delay, so the opened screen finds it in place.
  MakeViewingTierCurrent();
  FoalManager::HideFoalPoppit();
  AudioManager::ButtonSound();
  UIUtils::PunchScale(button, {}, PunchTime);
  // The delay leaves time for the punch to be seen. The callback keeps only a view of the screen's
  // name, so the text behind it must outlive the wait; a caller must not pass a temporary string.
  CallLater(OpenScreenDelay, [screen] {
    // Tested when the delay is over, as the manager may have gone in the meantime.
    if (!ScreenManager::Instance) return;
    ScreenManager::Instance->InitializeNewScreen(screen, "TWEEN_NONE",
                                                 /*useDefaultTransitionOut=*/true, {},
                                                 /*enableBackButton=*/true);
  });
}

void MyStableScreenScript::OnAppearancePressed() {
  OpenAfterPunch(AppearanceButton, Screens::SCREEN_HORSEAPPEARANCE);
}

void MyStableScreenScript::OnUpgradesPressed() {
  OpenAfterPunch(UpgradesButton, Screens::SCREEN_UPGRADES);
}

void MyStableScreenScript::OnBreedingSelect() {
  FoalManager::HideFoalPoppit();
  AudioManager::ButtonSound();
  if (_breedingButtonType == BreedingButtonType::AUCTION) return;

  const int tier = ViewingTier();
  // The two tiers that never breed are answered before the next tier is looked up, each with its
  // own message.
  if (tier == LastCareerTier) {
    return ShowBreedingMessage(Text("No new horses available at the end of the game."));
  }
  if (tier == SeasonTier) {
    return ShowBreedingMessage(Text("Breeding not allowed with horses in Race Season."));
  }
  UIUtils::PunchScale(BreedingButton, {}, PunchTime);
  // The next tier is the next entry in the dictionary, not the viewed tier plus one.
  const int next = TierAt(_viewingRegionIdx + 1);
  // The foal will take the next tier's place, so a foal or an adult already there refuses the
  // breeding.
  if (!IsUnborn(UserHorseManager::GetHorseByTier(next))) {
    return ShowBreedingMessage(iLoc::T("alreadyBredNextRegionHorse") +
                               Text(" " + std::to_string(next) + "."));
  }
  // Only an adult can be bred from. The region is made current before the breeding screen opens,
  // and here that happens without the delay the other buttons have.
  if (IsAdult(UserHorseManager::GetHorseByTier(tier))) {
    MakeViewingTierCurrent();
    if (ScreenManager::Instance) ScreenManager::Instance->ShowHorseBreedingScreen(false);
    return;
  }
  // Reached when the viewed horse is a foal, unborn or missing.
  ShowBreedingMessage(Text(fmt::format("You need an adult tier {} horse.", tier)));
}

void MyStableScreenScript::ShowBreedingMessage(const LocalizedString& message) {
  if (!ScreenManager::Instance) return;
  // Every refusal starts with the same sentence, and the caller's message follows it as the
  // reason.
  ScreenManager::Instance->CreateFTUEPopup(
      LocalizationKey("INFORMATION"), iLoc::T("popupBreedingNotAvailable") + Text(" ") + message,
      PopupButton("OKAY"), /*allowClose=*/false);
}

void MyStableScreenScript::SetBreedingButtonType() {
  const int next = TierAt(_viewingRegionIdx + 1);
  // With the next place taken, the type and the caption are left as they were.
  if (!IsUnborn(UserHorseManager::GetHorseByTier(next))) {
    logger.Warning("NO ABILITY TO DO HORSE AUCTION");
    return;
  }
  _breedingButtonType = BreedingButtonType::BREEDING;
  if (_viewingRegionIdx >= LastCareerTier) {
    SetText(BreedingButtonLabel, iLoc::T("lblBreeding"));
  } else {
    // While tier 3 is viewed and tier 4 is next, the button names tier 4, the tier of the foal and
    // not of the parent.
    SetText(BreedingButtonLabel, TierText(next) + Text(" ") + iLoc::T("lblBreeding"));
  }
}

// The lists of won looks

void MyStableScreenScript::OnViewBreedingUnlocks() {
  AudioManager::ButtonSound();
  // The script was looked up in Start; if the popup carries none, the button only makes its sound.
  if (_unlockProgressListPopupScript) _unlockProgressListPopupScript->ShowBreedingPanel();
}

void MyStableScreenScript::OnViewJockeySilkUnlocks() {
  AudioManager::ButtonSound();
  if (_unlockProgressListPopupScript) _unlockProgressListPopupScript->ShowJockeySilkPanel();
}
