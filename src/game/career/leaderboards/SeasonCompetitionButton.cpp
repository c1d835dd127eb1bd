/*
 * Drives a tile that counts down to the end of the season week and, when awards are waiting, turns
 * into the way to claim them. Awake asks for pending awards and takes the end of the week from the
 * settings, or fetches the boards when that date is missing, unreadable or past. Update refreshes
 * the countdown about once a second until HasRewardsPending is set, which freezes the tile on its
 * winner look. A press then goes from OnButtonPressed through ClaimRewards to
 * OnRewardsMarkedClaimed or OnClaimFail, and both of these release the input lock taken at the
 * start.
 */
#include "game/career/leaderboards/SeasonCompetitionButton.h"

#include <cmath>
#include <utility>

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/UITimeFormatter.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/foundation/notifications/NotificationTypes.h"
#include "game/online/awards/LeaderboardAwardClaim.h"
#include "game/online/webservices/WebService.h"
#include "game/ui/InputLock.h"
#include "game/ui/ScreenManager.h"
#include "platform/Platform.h"

namespace {

using Wendrel::Utils::DateTime;
using Wendrel::WebServices::AwardsInterface;
using Wendrel::WebServices::LeaderboardInterface;

constexpr float CountdownInterval = 1;
constexpr double AlertHours = 2;
constexpr double WarningHours = 8;

constexpr Color AlertBacking{0.5f, 0, 0, 0.5f};
constexpr Color WarningBacking{0.4f, 0.4f, 0, 0.4f};
constexpr Color NormalBacking{0, 0, 0, 0.5f};
constexpr float WinnerBackingAlpha = 0.5f;
constexpr float PulseDelay = 3;
constexpr float PulseTime = 1.2f;

constexpr float SheenStartX = -82;
constexpr float SheenEndX = 130;
constexpr float SheenAlpha = 0.1f;
constexpr float SheenDelay = 3;
constexpr float SheenMoveTime = 1.2f;
constexpr float SheenFadeTime = 1;

Wendrel::Logger logger("SeasonCompetitionButton");

// A question that could reach no backend is not asked: the tile waits for the next visit.
bool CanAsk() {
  return Wendrel::WebServices::WebService::IsInitialized() &&
         platform::Current().Device().IsOnline();
}

}  // namespace

COMPONENT(SeasonCompetitionButton) {
  FIELDS(CountdownLabel, CountdownNotif, CountdownBacking, Sheen);
  HANDLERS(OnClaimFailConfirm);
}

void SeasonCompetitionButton::Awake() {
  DoSheenAnimation();
  // Waiting is none of the three countdown looks, so the first refresh with time left sees a
  // change and paints the backing, which starts out transparent.
  _countdownState = CountdownState::Waiting;
  CountdownNotif->GetObject().SetActive(false);
  CountdownLabel->SetText("");
  CountdownBacking->SetAlpha(0);
  if (CanAsk())
    AwardsInterface::CheckForAwards(
        this, AwardsInterface::LeaderboardAwardType,
        [this](const std::optional<AwardList>& list) { UpdateUIFromPendingAwards(list); }, false);
  // The end of the week is stored whenever the boards are fetched here, and fetched anew once it
  // has passed; until they come, the passed date reads as the prizes being worked out.
  const std::string stored = platform::Current().Settings().GetString(
      PlayerPrefKeys::CurrentLeaderboardExpirationDateTime);
  if (!stored.empty()) {
    _expirationDate = DateTime::TryParse(stored);
    if (!_expirationDate) logger.Warning("Can't read the end of the week: " + stored);
    // An end that is still ahead is used as it stands and saves the fetch.
    if (_expirationDate && DateTime::Now() <= *_expirationDate) return;
  }
  CacheNewExpirationTime();
}

// A claim whose answer can no longer reach the tile must not leave the player shut out.
void SeasonCompetitionButton::OnDestroy() {
  if (_isClaiming) Utils::InputLock::Unlock(false, 1.f);
}

void SeasonCompetitionButton::CacheNewExpirationTime() {
  if (!CanAsk()) return;
  LeaderboardInterface::GetLeaderboards(
      this,
      [this](const Boards& live, const Boards& previous) { ListOfLeaderboards(live, previous); },
      true);
}

void SeasonCompetitionButton::ListOfLeaderboards(const Boards& live, const Boards& previous) {
  const LeaderboardInterface::Leaderboard last =
      LeaderboardInterface::BoardOf(previous, LeaderboardInterface::LeaderboardType::Global);
  // Set before the early return below, so it follows the reply even when the live boards lack the
  // global one. While it is true the countdown reads "FINALIZING", although the new week may
  // already be running.
  _inAwardsPurgatory = !last.entries.empty() && !last.prizesAwarded;
  // Without a global board the reply tells no end of the week.
  const auto global = live.find(LeaderboardInterface::LeaderboardType::Global);
  if (global == live.end()) return;
  _expirationDate = global->second.periodExpiration;
  platform::Current().Settings().SetString(PlayerPrefKeys::CurrentLeaderboardExpirationDateTime,
                                           _expirationDate->ToString());
  // Whole seconds left, negative once the end has passed. The first two notices are scheduled only
  // if their moment is still to come; the one for the new season has no such test.
  const double seconds = std::trunc((*_expirationDate - DateTime::Now()).TotalSeconds());
  if (seconds - DayNoticeSeconds > 0) {
    NotificationManager::ScheduleLocalNotification(
        iLoc::T("localNotifStakesOneDay"), seconds - DayNoticeSeconds,
        NotificationTypes::LEADERBOARD_EXPIRES_DAY, true);
  }
  if (seconds - SoonNoticeSeconds > 0) {
    NotificationManager::ScheduleLocalNotification(
        iLoc::T("localNotifStakesTwoHours"), seconds - SoonNoticeSeconds,
        NotificationTypes::LEADERBOARD_EXPIRES_SOON, true);
  }
  NotificationManager::ScheduleLocalNotification(iLoc::T("localNotifStakesNewSeason"),
                                                 seconds + NewSeasonNoticeSeconds,
                                                 NotificationTypes::LEADERBOARD_NEW, true);
}

void SeasonCompetitionButton::UpdateUIFromPendingAwards(const std::optional<AwardList>& list) {
  // No answer and an empty list are treated alike. The text and backing are not reset here: Update
  // starts counting again, and as the state may still be Winner, the next refresh with time left
  // repaints the tile.
  if (!list || list->empty()) {
    HasRewardsPending = false;
    return;
  }
  HasRewardsPending = true;
  _countdownState = CountdownState::Winner;
  // The pulse loops for ever and would go on fading the backing after its colour is set below.
  _backingTween.Kill();
  CountdownNotif->GetObject().SetActive(false);
  CountdownBacking->SetColor(NormalBacking.WithAlpha(WinnerBackingAlpha));
  CountdownLabel->SetText(iLoc::T("YOU WON!"));
}

// Without pending awards the caller's action runs straight away. Otherwise it is kept for
// OnClaimFailConfirm, and the awards are asked for afresh, so that the claim works on the current
// list and not on the one from Awake.
void SeasonCompetitionButton::OnButtonPressed(const OwnedAction& onComplete) {
  if (!HasRewardsPending) return onComplete();
  _onComplete = onComplete;
  // Each way out has to undo this lock: success, failure, or OnDestroy, which uses _isClaiming to
  // know that the lock is still held.
  Utils::InputLock::Lock(iLoc::T("lblClaimingAwards"), 1.f);
  _isClaiming = true;
  AwardsInterface::CheckForAwards(
      this, AwardsInterface::LeaderboardAwardType,
      [this](const std::optional<AwardList>& list) { ClaimRewards(list); }, false);
}

// What an earlier try paid is not paid again: the claim keeps the ids that it has paid until the
// backend has marked them.
void SeasonCompetitionButton::ClaimRewards(const std::optional<AwardList>& list) {
  // An empty list takes the winner look off the tile. The claim is started even then, and for a
  // missing list too, because only its two callbacks lead to the unlock and end the claim.
  if (list && list->empty()) UpdateUIFromPendingAwards(list);
  LeaderboardAwardClaim::ClaimRewards(
      this, list,
      [this](const LeaderboardAwardClaim::Totals&, const AwardList& claimed) {
        OnRewardsMarkedClaimed(claimed);
      },
      [this](const std::string& reason) { OnClaimFail(reason); });
}

std::map<std::string, int> SeasonCompetitionButton::GetPendingRewards(const AwardList& list) {
  const LeaderboardAwardClaim::Totals totals = LeaderboardAwardClaim::GetPendingRewards(list);
  return {{std::string(ResourceManager::Currency::Cash), totals.cash},
          {std::string(ResourceManager::Currency::Premium), totals.premium}};
}

void SeasonCompetitionButton::OnRewardsMarkedClaimed(const AwardList& list) {
  // With both flags down, Update runs the countdown again instead of "YOU WON!" or "FINALIZING".
  _inAwardsPurgatory = false;
  HasRewardsPending = false;
  _isClaiming = false;
  Utils::InputLock::Unlock(true, 1.f);
  if (!ScreenManager::Instance) return;
  // A copy that is not const, since operator[] on a map may insert and cannot be used on a const
  // one.
  std::map<std::string, int> totals = GetPendingRewards(list);
  ScreenManager::Instance->CreateLeaderboardResultsRewardPopup(
      totals[std::string(ResourceManager::Currency::Cash)],
      totals[std::string(ResourceManager::Currency::Premium)], list, {});
}

void SeasonCompetitionButton::OnClaimFail(const std::string& reason) {
  logger.Warning("OnClaimFail: " + reason);
  _isClaiming = false;
  Utils::InputLock::Unlock(true, 1.f);
  // With nobody to show the popup its confirmation is run directly, so the action kept at the
  // press is not lost.
  if (!ScreenManager::Instance) return OnClaimFailConfirm();
  // The button refers to its handler by text, so renaming OnClaimFailConfirm means changing this
  // string and the HANDLERS list as well.
  ScreenManager::Instance->CreateFTUEPopup(
      LocalizationKey("ERROR"), LocalizationKey("bodyFailedClaimRewards"),
      PopupButton("OKAY", GetObject(), "OnClaimFailConfirm"), true);
}

void SeasonCompetitionButton::OnClaimFailConfirm() {
  // The member is emptied before the action runs, so the action runs once, and a new one stored
  // while it runs is not wiped afterwards.
  const OwnedAction onComplete = std::exchange(_onComplete, {});
  onComplete();
}

void SeasonCompetitionButton::Update() {
  if (HasRewardsPending) return;
  _elapsed += Time::Delta();
  if (_elapsed <= CountdownInterval) return;
  _elapsed = 0;
  RefreshCountdown();
}

// The order of the tests matters: no date gives an empty label, prizes still being worked out win
// over any time left, and a passed end reads the same way. Only with time left is the look
// updated, from the _expireSpan set here.
void SeasonCompetitionButton::RefreshCountdown() {
  if (!_expirationDate) return CountdownLabel->SetText("");
  if (_inAwardsPurgatory) return CountdownLabel->SetText(iLoc::T("FINALIZING"));
  _expireSpan = *_expirationDate - DateTime::Now();
  if (_expireSpan.TotalSeconds() <= 0) return CountdownLabel->SetText(iLoc::T("FINALIZING"));
  CountdownLabel->SetText(
      iLoc::T("expiresInTime", {"time", UITimeFormatter::GetLongerString(_expireSpan)}));
  CheckCountdownStateUpdate();
}

// The limits belong to the calmer side: 1.5 hours left is Alert, exactly 2 is Warning, and exactly
// 8 is Normal, the one look without badge and pulse.
void SeasonCompetitionButton::CheckCountdownStateUpdate() {
  const double hours = _expireSpan.TotalHours();
  if (hours < AlertHours) {
    SetCountdownLook(CountdownState::Alert, AlertBacking, true);
  } else if (hours < WarningHours) {
    SetCountdownLook(CountdownState::Warning, WarningBacking, true);
  } else {
    SetCountdownLook(CountdownState::Normal, NormalBacking, false);
  }
}

// The badge goes with the warning colours, so that they are not the only sign.
void SeasonCompetitionButton::SetCountdownLook(CountdownState state, Color backing, bool pulses) {
  // This is called at every refresh. Without the early return the pulse would start anew about
  // each second, and with its delay of 3 seconds it would never get to fade.
  if (_countdownState == state) return;
  _countdownState = state;
  _backingTween.Kill();
  CountdownNotif->GetObject().SetActive(pulses);
  CountdownBacking->SetColor(backing);
  if (!pulses) return;
  _backingTween = Tweens::Fade(CountdownBacking, 0, PulseTime)
                      .SetEase(Ease::InSine)
                      .SetDelay(PulseDelay)
                      .SetLoops(Tween::Forever, LoopType::Yoyo);
}

// Repeats itself by way of the move's OnComplete. Both tweens wait 3 seconds; the fade then takes
// 1 second and the move 1.2, so the sheen is invisible before it stops, and the jump back to the
// start at 4.2 seconds is not seen.
void SeasonCompetitionButton::DoSheenAnimation() {
  _sheenAlphaTween.Kill();
  _sheenMoveTween.Kill();
  Sheen->GetObject().SetLocalX(SheenStartX);
  Sheen->SetAlpha(SheenAlpha);
  _sheenMoveTween = Tweens::MoveLocalX(Sheen, SheenEndX, SheenMoveTime)
                        .SetEase(Ease::InExpo)
                        .SetDelay(SheenDelay)
                        .OnComplete(this, &SeasonCompetitionButton::DoSheenAnimation);
  _sheenAlphaTween =
      Tweens::Fade(Sheen, 0, SheenFadeTime).SetEase(Ease::InExpo).SetDelay(SheenDelay);
}
