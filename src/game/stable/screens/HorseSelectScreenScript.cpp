/*
 * Fills ten rows with the tiers' horses and keeps the list, the lit row and the record in step. A
 * tap and a scroll both end in the row's OnPressed, whose event leads to OnSelect; that lights the
 * row, shows its record and centres it. Until the delayed first press in Start, the list's own
 * movements are ignored.
 */
#include "game/stable/screens/HorseSelectScreenScript.h"

#include <string>

#include "engine/scene/Schema.h"
#include "game/data/career/RaceType.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/stable/screens/HorseSelectButtonComponent.h"
#include "game/ui/ScreenManager.h"

COMPONENT(HorseSelectScreenScript) {
  FIELDS(TitleLabel, LineDivider, StartsLabel, FirstsLabel, SecondsLabel, ThirdsLabel,
         TotalEarningsLabel, FastestSprintLabel, FastestFullLabel, HorseValueLabel,
         ScrollViewParent, Horse1, Horse2, Horse3, Horse4, Horse5, Horse6, Horse7, Horse8, Horse9,
         Horse10, Centerer);
}

namespace {

// A line of its own for a horse that has not raced, where the record would be.
constexpr std::string_view NoRecordPath = "NoRecord";

std::string BestTime(std::string_view caption, float seconds) {
  // The limit itself counts as not run: 900 gives "TBD", 899 is printed as a time.
  if (seconds >= HorseSelectScreenScript::NoTimeYet) return std::string(caption) + "TBD";
  return std::string(caption) + NumberFormat::Format(seconds, "F");
}

}  // namespace

void HorseSelectScreenScript::Awake() {
  int tier = 1;
  for (const Ref<Object>& button :
       {Horse1, Horse2, Horse3, Horse4, Horse5, Horse6, Horse7, Horse8, Horse9, Horse10}) {
    const Ref<HorseSelectButtonComponent> component = button->Get<HorseSelectButtonComponent>();
    component->Init(UserHorseManager::GetHorseByTier(tier), tier);
    // Ends on the highest tier that has a bred horse. Tier 1 counts in any case, so there is a row
    // to press first even when nothing has been bred.
    if (tier == 1 || HorseSelectButtonComponent::IsBred(component->GetHorse())) {
      _lastComponent = component;
    }
    _horseButtons.push_back(component);
    ++tier;
  }
  // Clears the record's labels until the first press fills them.
  ClearStats();
  DimAll();
  HorseSelectButtonComponent::OnSelect.Subscribe(this, &HorseSelectScreenScript::OnSelect);
  Centerer->OnCentred.Subscribe(this, &HorseSelectScreenScript::OnCentred);
}

void HorseSelectScreenScript::Start() {
  // The barn's other screens may have left another camera on, or the main one elsewhere.
  if (BarnHelpers::Instance) BarnHelpers::Instance->EnableMainCamera();
  if (ScreenManager::Instance) {
    ScreenManager::Instance->SetBackgroundVisibility(false, BackgroundManager::Backgrounds::NORMAL);
    ScreenManager::Instance->ShowEngineTexture();
  }
  CallLater(FirstPressDelay, [this] {
    // Set before the press, because the press comes straight back through OnSelect, which centres
    // the row only when the flag is up.
    _isListFollowed = true;
    if (!_lastComponent) return;
    _lastComponent->OnPressed();
    Centerer->CentreOn(_lastComponent->GetObject());
  });
}

void HorseSelectScreenScript::OnDestroy() {
  // The event is static and outlives this screen, so the subscription has to be taken off by hand.
  HorseSelectButtonComponent::OnSelect.Unsubscribe(this);
  // The list may already be gone when the screen is torn down.
  if (Centerer) Centerer->OnCentred.Unsubscribe(this);
}

void HorseSelectScreenScript::OnSelect(const Ref<HorseSelectButtonComponent>& button,
                                       const std::shared_ptr<Horse>& horse) {
  // Dimming every row first means the earlier choice need not be known, and pressing the lit row
  // again works too.
  DimAll();
  button->SetDimmed(false);
  ShowStats(horse);
  // Must be set before centring: when the list comes to rest on this row, OnCentred compares
  // against it and does not press a second time.
  _lastComponent = button;
  // A tapped row comes to the middle, where the chosen one rests.
  if (_isListFollowed) Centerer->CentreOn(button->GetObject());
}

// The list comes to rest once by itself before the first horse is chosen.
void HorseSelectScreenScript::OnCentred(const Ref<Object>& item) {
  if (!_isListFollowed) return;
  const Ref<HorseSelectButtonComponent> button =
      item ? item->Get<HorseSelectButtonComponent>() : nullptr;
  // A scroll that rests on another row chooses it as a tap would. Resting on the row already
  // chosen does nothing, which ends the round between centring and pressing.
  if (button && button != _lastComponent) button->OnPressed();
}

void HorseSelectScreenScript::DimAll() {
  for (const Ref<HorseSelectButtonComponent>& button : _horseButtons) button->SetDimmed(true);
}

void HorseSelectScreenScript::ClearStats() {
  for (const Ref<Label>& label :
       {TitleLabel, StartsLabel, FirstsLabel, SecondsLabel, ThirdsLabel, TotalEarningsLabel,
        FastestSprintLabel, FastestFullLabel, HorseValueLabel}) {
    label->SetText("");
  }
}

void HorseSelectScreenScript::ShowStats(const std::shared_ptr<Horse>& horse) {
  // A missing horse and one without a single start are treated alike: the record is blanked and
  // the layout's own line appears.
  const bool hasRecord = horse && horse->stats().starts() >= 1;
  if (const Ref<Object> none = GetObject().FindBelow(NoRecordPath)) none->SetActive(!hasRecord);
  LineDivider->SetActive(hasRecord);
  if (!hasRecord) {
    ClearStats();
  } else {
    const int tier = horse->tier();
    const Horse::Stats& stats = horse->stats();
    const int major =
        RegionDataManager::Instance
            ? RegionDataManager::Instance->GetCurRaceTypeIndexForRegion(RaceType::RACE_MAJOR, tier)
            : 0;
    // The title names the race one below the index: tier 2 with index 3 looks up "t2major2_name".
    // At 2 or less, or without a region manager, the title is emptied so that the previous horse's
    // does not linger.
    if (major > ChampionMajorIndex) {
      const std::string race = "t" + std::to_string(tier) + "major" + std::to_string(major - 1);
      TitleLabel->SetText(iLoc::T(race + "_name").ToUpper() + LocalizedString::Verbatim(" ") +
                          iLoc::T("CHAMPION").ToUpper());
    } else {
      TitleLabel->SetText("");
    }
    StartsLabel->SetText("Starts: " + std::to_string(stats.starts()));
    FirstsLabel->SetText("1st: " + std::to_string(stats.firsts()));
    SecondsLabel->SetText("2nd: " + std::to_string(stats.seconds()));
    ThirdsLabel->SetText("3rd: " + std::to_string(stats.thirds()));
    // The game's cash, as the stable writes it: never in the currency of the device's locale.
    TotalEarningsLabel->SetText("Total Winnings: $" +
                                NumberFormat::Format(stats.totalEarnings(), "#,0"));
    HorseValueLabel->SetText("Overall Value: $" +
                             NumberFormat::Format(horse->GetHorseValue(), "#,0"));
    FastestSprintLabel->SetText(BestTime("Fastest Sprint: ", stats.fastestSprint()));
    FastestFullLabel->SetText(BestTime("Fastest Full Race: ", stats.fastestFull()));
  }
  // Stands outside the branch above, so the camera also visits a horse that has not raced. For a
  // null horse it stays where it is.
  if (horse && BarnHelpers::Instance)
    BarnHelpers::Instance->LookAtHorseOfTier(horse->tier(), false);
}
