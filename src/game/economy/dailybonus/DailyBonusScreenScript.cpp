/*
 * Runs the popup in rounds. Initialize resets a round, OnStartRaceButtonClicked sends the six
 * horses off, and HandleOnFinishLineCrossed counts their finish events until the sixth opens the
 * view after the race. curFinishIdx turns the order of those events into places, and numAttempts
 * tells the first race from a replay and sets the replay's price. The prize is paid the moment the
 * player's horse crosses the line, while others may still be running. From there
 * OnPlayAgainPressed leads back to Initialize, and OnContinuePressed closes the popup.
 */
#include "game/economy/dailybonus/DailyBonusScreenScript.h"

#include <string>
#include <utility>

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/economy/boxes/MysteryBoxManager.h"
#include "game/economy/dailybonus/DailyBonusDay.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

COMPONENT(DailyBonusScreenScript) {
  schema.Extends<WDPopupBase>();
  // prizeIconSprite and dailyBonusComponents are not listed, because Start and
  // ShowProgressiveContainer set them at run time.
  FIELDS(Horse1, Horse2, Horse3, Horse4, Horse5, Horse6, RaceWin1, RaceWin2, RaceWin3, RaceWin4,
         PreRaceContainer, DuringRaceContainer, PostRaceContainer, ContinueButton, WinHighlight,
         PlayAgainButton, PlayAgainCostLabel, AmountWonLabel, PlaceLabel, HorseShoesWonObject,
         DayOneComponent, BoxIcon, BoxGlow, SelectedHorseOutline);
  HANDLERS(OnStartRaceButtonClicked, OnMysteryBoxSelect, OnPlayAgainPressed, GoToPremiumShop,
           OnContinuePressed);
}

namespace {

// The number of rows in the prize list, not a limit on who is paid: places 5 and 6 get the fourth
// prize.
constexpr int LastPaidPlace = 4;
constexpr std::string_view StartButtonPrefix = "Button0";
constexpr float BadgePunch = 0.3f;
constexpr float BadgePunchTime = 0.3f;
constexpr int BadgeVibrato = 10;
constexpr float HighlightMoveTime = 0.25f;
constexpr float ContinueDelay = 0.3f;
constexpr float ShrinkTime = 0.25f;
constexpr float BoxRock = 5;
constexpr float BoxRockTime = 0.3f;
constexpr float BoxPulse = 1.2f;
constexpr float BoxPulseTime = 1.5f;
constexpr float GlowPulse = 1.45f;
constexpr float GlowPulseTime = 0.7f;
constexpr std::string_view ReplayItemId = "dailybonusreplay";

struct Rewind {
  float seconds;
  Ease ease;
};
// One entry for each horse, in the order of Horses(). The longest time equals RewindSeconds, so
// the horses are back at StartX when the next round opens; a longer one here needs a longer
// RewindSeconds.
constexpr std::array<Rewind, DailyBonusScreenScript::HorseCount> Rewinds{{
    {4.25f, Ease::Linear},
    {3.85f, Ease::OutSine},
    {4.f, Ease::InSine},
    {4.1f, Ease::OutSine},
    {4.f, Ease::InOutSine},
    {4.16f, Ease::OutSine},
}};

std::shared_ptr<User> Player() {
  return UserDataManager::Instance ? UserDataManager::Instance->userData : nullptr;
}

}  // namespace

// Rules

DailyBonusScreenScript::Prize DailyBonusScreenScript::PrizeForPlace(int place) {
  // Each prize has either premium or cash and leaves the other at 0. GrantPlace and
  // GetRewardStringForPlace rely on this when they choose by premium > 0.
  switch (place) {
    case 1:
      return {.premium = 10, .cash = 0, .icon = "Gold01"};
    case 2:
      return {.premium = 0, .cash = 50000, .icon = "Cash03"};
    case 3:
      return {.premium = 0, .cash = 20000, .icon = "Cash02"};
    default:
      return {.premium = 0, .cash = 5000, .icon = "Cash01"};
  }
}

std::string DailyBonusScreenScript::GetRewardStringForPlace(int place) {
  const Prize prize = PrizeForPlace(place);
  if (prize.premium > 0)
    return NumberFormat::Format(prize.premium, "#,0") + " " + iLoc::T("HORSESHOES").ToString();
  return NumberFormat::Format(prize.cash, "#,0") + " " + iLoc::T("CASH").ToString();
}

std::string DailyBonusScreenScript::PlaceText(int place) {
  const char* suffix = place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "th";
  return std::to_string(place) + suffix;
}

void DailyBonusScreenScript::GrantPlace(int place) {
  if (!ResourceManager::Instance) return;
  const Prize prize = PrizeForPlace(place);
  const std::string itemId = "Place:" + std::to_string(place);
  if (prize.premium > 0) {
    ResourceManager::Instance->AddPremium(prize.premium, ResourceManager::Category::DailyBonus,
                                          itemId);
  } else {
    ResourceManager::Instance->AddCash(prize.cash, ResourceManager::Category::DailyBonus, itemId);
  }
}

// Life

void DailyBonusScreenScript::Awake() {
  WDPopupBase::Awake();
  AllowClosing = false;
}

void DailyBonusScreenScript::Start() {
  if (HUDScript::Instance) HUDScript::Instance->HideHUD();
  // The event belongs to the class and not to one horse, so it can outlive this popup. OnDestroy
  // has to drop the subscription, or a later finish would call a destroyed screen.
  AnimatedDailyBonusHorse::OnFinishLineCrossed.Subscribe(
      this, &DailyBonusScreenScript::HandleOnFinishLineCrossed);
  // Has to come before the first race. MarkDayStarted moves lastBonusDate to now, and after that
  // the old day would no longer look finished and would not be counted.
  if (const auto user = Player()) DailyBonusDay::CountDayIfDue(*user);
  prizeIconSprite = HorseShoesWonObject->Get<Sprite>();
  ScaleIn();
  Initialize();
}

void DailyBonusScreenScript::OnDestroy() {
  AnimatedDailyBonusHorse::OnFinishLineCrossed.Unsubscribe(this);
  WDPopupBase::OnDestroy();
}

void DailyBonusScreenScript::Initialize() {
  curFinishIdx = 1;
  userHorseSelection = -1;
  for (const Ref<Object>& hidden : {ContinueButton, DuringRaceContainer, PostRaceContainer,
                                    WinHighlight, SelectedHorseOutline, PlayAgainButton}) {
    hidden->SetActive(false);
  }
  DayOneComponent->GetObject().SetActive(false);
  const std::array<Ref<Label>, LastPaidPlace> rows{RaceWin1, RaceWin2, RaceWin3, RaceWin4};
  for (int place = 1; place <= LastPaidPlace; ++place)
    rows[static_cast<size_t>(place - 1)]->SetText(GetRewardStringForPlace(place));

  // numAttempts is 0 until the first race starts, so the first round has nothing to rewind.
  // Initialize never resets it.
  if (numAttempts == 0) {
    ShowPreRaceContainer();
    return;
  }
  if (AudioManager::instance) AudioManager::instance->PlayDailyBonusRewind();
  const auto horses = Horses();
  for (size_t i = 0; i < horses.size(); ++i) {
    Object& horse = horses[i]->GetObject();
    horses[i]->StopRocking();
    // Tweens left from the race are ended first, so that none pulls against the move back to the
    // start.
    Tweens::Kill(horse);
    Tweens::MoveLocalX(horse, StartX, Rewinds[i].seconds).SetEase(Rewinds[i].ease);
    horse.SetLocalEuler({0, 0, RewindTilt});
    horses[i]->MyPlaceLabel->SetActive(false);
  }
  // PreRaceContainer stays hidden for this time, and OnStartRaceButtonClicked refuses clicks while
  // it is, so no race starts with horses still sliding back.
  CallLater(RewindSeconds, [this] {
    for (const auto& horse : Horses()) Tweens::RotateLocal(horse->GetObject(), {0, 0, 0}, 0.1f);
    ShowPreRaceContainer();
  });
}

void DailyBonusScreenScript::ShowPreRaceContainer() {
  if (AudioManager::instance) {
    AudioManager::instance->StopBackgroundMusic();
    AudioManager::instance->PlayBugleSound();
  }
  PreRaceContainer->SetActive(true);
}

// The race

void DailyBonusScreenScript::OnStartRaceButtonClicked(Ref<Object> btn) {
  // The container is hidden as soon as a race starts, so a second click in the same round neither
  // restarts the horses nor raises numAttempts again.
  if (!btn || !PreRaceContainer->IsActive()) return;
  if (AudioManager::instance) {
    AudioManager::instance->PlayButtonSound();
    AudioManager::instance->PlayGateOpenSound();
    AudioManager::instance->PlayGallopSound();
  }
  // Replays in the same popup neither move the day's start nor plan another reminder. The reminder
  // comes 86400 seconds, one day, after the first race.
  if (numAttempts == 0) {
    if (const auto user = Player()) DailyBonusDay::MarkDayStarted(*user);
    NotificationManager::ScheduleLocalNotification(iLoc::T("notifDailyBonus"), NotificationSeconds,
                                                   NotificationTypes::DAILY_BONUS);
  }
  ++numAttempts;
  PreRaceContainer->SetActive(false);
  DuringRaceContainer->SetActive(true);
  // The choice is stored before the horses start, because each finish event is compared with it.
  FlashHorse(btn->Name());
  for (const auto& horse : Horses())
    horse->StartRace(Random::Range(RaceMinSeconds, RaceMaxSeconds));
}

void DailyBonusScreenScript::FlashHorse(std::string_view name) {
  // The button's name carries the runner: "Button03" is the prefix and one more character, which
  // gives 3. "Button10" lacks the prefix, and "Button07" is above HorseCount. A name refused here
  // leaves userHorseSelection at -1, though the race still runs.
  if (!name.starts_with(StartButtonPrefix) || name.size() != StartButtonPrefix.size() + 1) return;
  const int index = name.back() - '0';
  if (index < 1 || index > HorseCount) return;
  userHorseSelection = index;
  const Ref<AnimatedDailyBonusHorse> horse = Horses()[static_cast<size_t>(index - 1)];
  // As a child of the horse, the outline moves along with it for the whole race. Its local
  // position is then zeroed to centre it on the new parent.
  SelectedHorseOutline->SetParent(horse->GetObject(), false);
  SelectedHorseOutline->SetLocalPosition({0, 0, 0});
  SelectedHorseOutline->SetActive(true);
  if (const auto outline = SelectedHorseOutline->Get<Sprite>()) {
    if (const auto body = horse->GetObject().Get<Sprite>()) outline->SetDepth(body->Depth() + 1);
    // A blink lasts 40 * 2 * 0.25 = 20 seconds, longer than a race of 9 to 11, so the one from the
    // race before may still be running and would change the same alpha.
    _blink.Stop();
    _blink = StartRoutine(Blink(outline));
  }
}

Routine DailyBonusScreenScript::Blink(Ref<Sprite> outline) {
  for (int i = 0; i < FlashCount && outline; ++i) {
    outline->SetAlpha(0);
    co_await Seconds(FlashHalf);
    // The sprite can be destroyed during a wait, so the reference is tested after each one, here
    // and in the loop's condition.
    if (!outline) co_return;
    outline->SetAlpha(1);
    co_await Seconds(FlashHalf);
  }
}

void DailyBonusScreenScript::HandleOnFinishLineCrossed(Ref<Object> placeLabel, int horseIndex) {
  if (curFinishIdx == 1 && AudioManager::instance) {
    AudioManager::instance->StopAllSoundEffects();
    AudioManager::instance->PlayZoomSound();
  }
  if (placeLabel) {
    placeLabel->SetActive(true);
    Tweens::PunchScale(placeLabel, {.amount = Vec3(BadgePunch), .vibrato = BadgeVibrato},
                       BadgePunchTime);
    if (const Ref<Object> text = placeLabel->FindBelow("Label")) {
      if (const auto label = text->Get<Label>()) label->SetText(PlaceText(curFinishIdx));
    }
  }
  // Until it is raised below, curFinishIdx is this horse's place. With 3 the player's horse is
  // third and gets 20000 cash, and the next horse to cross is fourth.
  if (horseIndex == userHorseSelection) HandleUserHorseFinish(curFinishIdx);
  ++curFinishIdx;
  // The sixth finish raises the index to 7, and only then does the view after the race open.
  if (curFinishIdx <= HorseCount) return;

  DuringRaceContainer->SetActive(false);
  ContinueButton->SetActive(true);
  // numAttempts already includes the race just run: the label shows 1 * 3 = 3 after the first and
  // 6 after the second. OnPlayAgainPressed works out the same product, so the two must change
  // together.
  PlayAgainCostLabel->SetText(NumberFormat::Format(numAttempts * ReplayCostPerRace, "N0"));
  PlayAgainButton->SetActive(true);
  PostRaceContainer->SetActive(true);
  ShowProgressiveContainer();
  if (AudioManager::instance) {
    AudioManager::instance->PlayWinStinger();
    AudioManager::instance->PlayBackgroundMusic();
  }
}

// Places 4, 5 and 6 share the last row, as they share its prize.
Ref<Label> DailyBonusScreenScript::PrizeRowLabel(int place) const {
  switch (place) {
    case 1:
      return RaceWin1;
    case 2:
      return RaceWin2;
    case 3:
      return RaceWin3;
    default:
      return RaceWin4;
  }
}

void DailyBonusScreenScript::HandleUserHorseFinish(int place) {
  PlaceLabel->SetText(iLoc::T("place" + std::to_string(place)).ToString() + " " +
                      iLoc::T("place!").ToString());
  WinHighlight->SetActive(true);
  AmountWonLabel->SetText(GetRewardStringForPlace(place));
  const Ref<Label> row = PrizeRowLabel(place);
  if (const Ref<Object> rowParent = row->GetObject().Parent()) {
    UIUtils::PunchScale(rowParent);
    // The y is a local one, so the highlight meets the row only while both are placed in the same
    // parent space.
    Tweens::MoveLocalY(WinHighlight, rowParent->LocalPosition().y, HighlightMoveTime);
  }
  if (prizeIconSprite) {
    prizeIconSprite->SetSprite(PrizeForPlace(place).icon);
    // The frame is read after SetSprite, so the size is that of the new picture, drawn at half
    // scale.
    if (const SpriteFrame* frame = prizeIconSprite->Frame())
      prizeIconSprite->SetSize(frame->size * 0.5f);
  }
  // Paid before PlayAgainButton appears, so horseshoes won in this race can already pay for the
  // next one.
  GrantPlace(place);
  HUDScript::UpdateBalances();
}

// The week's strip and its box

void DailyBonusScreenScript::ShowProgressiveContainer() {
  // Has to run before the loop, which reads dailyBonusComponents from 0 to StripDays - 1.
  DailyBonusDayComponent::FillStrip(DayOneComponent, dailyBonusComponents);
  const auto user = Player();
  const int days = user ? user->consecutiveDaysPlayed() : 0;
  for (int i = 1; i <= StripDays; ++i) {
    const Ref<DailyBonusDayComponent>& day = dailyBonusComponents[static_cast<size_t>(i - 1)];
    if (!day) continue;
    Object& box = day->GetObject();
    // With a strip of seven days, 7 days played give week 0 and 8 give (8 - 1) / 7 = 1. For 0
    // days, -1 / 7 is cut to 0, which is the first week too.
    day->Initialize(i, StripWeek(days));
    Tweens::Kill(box);
    box.SetActive(false);
    box.SetLocalX(StripStartX);
    // Day 3 ends at 2 * 90 - 380 = -200 and sets off after 3 / 25 = 0.12 seconds. A box is
    // switched on only when its move starts, so the waiting ones do not lie in a pile at the
    // start.
    Tweens::MoveLocalX(box, static_cast<float>(i - 1) * StripStep + StripStartX, StripSlideTime)
        .SetDelay(static_cast<float>(i) / StripDelayDivisor)
        .OnStart(day, [day] {
          if (day) day->GetObject().SetActive(true);
        });
  }
  // The box's tweens loop for ever, so those of an earlier round must be ended before new ones are
  // added.
  StopBoxTweens();
  if (EarnsBox(days)) {
    Tweens::RotateLocal(BoxIcon, {0, 0, BoxRock}, BoxRockTime)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
    hasEarnedMysteryBox = true;
  } else {
    Tweens::Scale(BoxIcon, BoxPulse, BoxPulseTime).SetLoops(Tween::Forever, LoopType::Yoyo);
    Tweens::Scale(BoxGlow, GlowPulse, GlowPulseTime).SetLoops(Tween::Forever, LoopType::Yoyo);
  }
}

void DailyBonusScreenScript::StopBoxTweens() {
  Tweens::Kill(BoxIcon);
  Tweens::Kill(BoxGlow);
  // A loop can be ended in mid-swing, so rotation and scale are put back by hand.
  BoxIcon->SetLocalEuler({0, 0, 0});
  BoxIcon->SetLocalScale(1);
  BoxGlow->SetLocalScale(1);
}

void DailyBonusScreenScript::OnMysteryBoxSelect() {
  if (!hasEarnedMysteryBox) return;
  UIUtils::PunchScale(BoxIcon);
  AudioManager::ButtonSound();
  AwardMysteryBox();
}

void DailyBonusScreenScript::AwardMysteryBox() {
  // Cleared before the box is handed out, so that a following tap or OnContinuePressed does not
  // give it again.
  hasEarnedMysteryBox = false;
  StopBoxTweens();
  if (!MysteryBoxManager::Instance) {
    Logger::Error("No mystery boxes to give the daily bonus's box from");
    return;
  }
  MysteryBoxManager::HandOut(MysteryBoxManager::Instance->GetProgressiveBonusBoxForUser());
}

// The buttons

void DailyBonusScreenScript::OnPlayAgainPressed() {
  const auto user = Player();
  // Initialize hides the button after a payment, so a quick second click is refused here and not
  // charged.
  if (!user || !ResourceManager::Instance || !PlayAgainButton->IsActive()) return;
  const int cost = numAttempts * ReplayCostPerRace;
  if (user->premium() < cost) {
    ResourceManager::Instance->CreateInsufficientHorseshoesPopup(
        "upgradeNeedHorseshoes", "upgradeNeedHorseshoesForDailyBonus");
    return;
  }
  ResourceManager::Instance->DeductPremium(cost, ResourceManager::Category::DailyBonus,
                                           ReplayItemId);
  HUDScript::UpdateBalances();
  // numAttempts is kept, so Initialize takes the rewind path and the next replay costs 3 more.
  Initialize();
}

void DailyBonusScreenScript::GoToPremiumShop() {
  if (ScreenManager::Instance) ScreenManager::Instance->ShowBuyPremiumScreen();
}

void DailyBonusScreenScript::OnContinuePressed(Ref<Object> btn) {
  // The flag is never lowered, so only the first press starts the way out.
  if (std::exchange(_isLeaving, true)) return;
  AudioManager::ButtonSound();
  if (btn) UIUtils::PunchScale(btn);
  CallLater(ContinueDelay, [this] {
    if (HUDScript::Instance) HUDScript::Instance->ShowHUD();
    Tweens::Scale(PopupContainer, 0, ShrinkTime).OnComplete(this, [this] {
      if (AudioManager::instance) AudioManager::instance->StopAllSoundEffects();
      // Members are still read after this call, so the object has to live until the callback ends.
      ClosePopup();
      // A box earned and not yet opened is not lost by going on.
      if (hasEarnedMysteryBox) AwardMysteryBox();
    });
  });
}
