// The season leaderboards: the player's league, region and the global board, of the live season
// and of the last one, each with its best fifty, the prizes of its first three places and the
// time that is left. The player's own line stays pinned below the list. Other players' pictures
// are fetched one at a time.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/career/leaderboards/LeaderboardRow.h"
#include "game/foundation/core/TimeSpan.h"
#include "game/foundation/localisation/LocalizedString.h"
#include "game/online/leaderboards/LeaderboardInterface.h"

class RewardLineItem;
class WaitTimer;

// A picture that a row waits for.
struct ProfilePicQueue {
  std::string url;
  LeaderboardRow::PictureCallback onComplete;
};

class OnlineStakesLeaderboardScreenScript : public Component {
 public:
  using LeaderboardType = Wendrel::WebServices::LeaderboardInterface::LeaderboardType;
  using Leaderboard = Wendrel::WebServices::LeaderboardInterface::Leaderboard;
  using Boards = Wendrel::WebServices::LeaderboardInterface::Boards;

  static void Describe(Schema<OnlineStakesLeaderboardScreenScript>& schema);

  static constexpr int RowHeight = 85;
  static constexpr Color ToggleGrey{0.5f, 0.5f, 0.5f, 1};
  static constexpr float ToggleSelectedY = -26;
  static constexpr float ToggleY = -40;
  static constexpr float ToggleLabelSelectedY = -12;
  static constexpr float ToggleLabelY = -20;
  static constexpr float ToggleTime = 0.25f;
  static constexpr float PrizeTransitionExtraWidth = 200;
  static constexpr float PrizeTransitionDelay = 0.2f;
  static constexpr float PrizeTransitionTime = 0.33f;
  static constexpr float ScrollDelay = 0.1f;
  static constexpr float TimerInterval = 1;
  static constexpr float DownloadDelay = 0.1f;
  static constexpr int NoToggle = -5;

  void ResetScreen(bool force);
  void ForceResetScreen() { ResetScreen(true); }
  void ListOfLeaderboards(const Boards& live, const Boards& previous);
  void SetSelectedToggle(int selected);
  void SetActiveLeaderboard();
  void RefreshUI();
  void ClearRows();
  void ShowScrim(const LocalizedString& message, bool showSpinner);
  void HideScrim();
  void ShowExpirationPopup();
  // Fetches the boards as they are, keeping any that are fresh. What was posted is not needed.
  void PostScore(const std::vector<int64_t>& scores);

  void OnLeagueButtonClicked();
  void OnRegionButtonClicked();
  void OnGlobalButtonClicked();
  void OnNextArrowClicked();
  void OnPrevArrowClicked();
  void OnViewButtonClicked();
  void OnGoRaceClicked();
  // To the player's line when the board holds it, else to the top.
  void CenterOnMe();
  void ResetScrollViewToTop();
  void OnPictureRequested(const std::string& url, const LeaderboardRow::PictureCallback& callback);

  const std::optional<Leaderboard>& ShownBoard() const { return ldrBoard; }
  const std::vector<Ref<LeaderboardRow>>& Rows() const { return _rows; }
  LeaderboardType ShownType() const { return _leaderboardTypes[_LeaderboardListIndex]; }
  bool IsCurrentPeriod() const { return _isCurrentPeriod; }
  bool IsInLeaderboard() const { return _youAreInLeaderboard; }
  size_t QueuedDownloads() const { return _queuedDownloads.size(); }

  Ref<LeaderboardRow> Row;
  Ref<Sprite> RegionColorDummy;
  Ref<Object> RowMount;
  Ref<engine::ScrollView> ScrollView;
  Ref<Label> TimerLabel;
  Ref<Label> ViewButtonLabel;
  Ref<Label> PagingHeaderLabel;
  Ref<Label> ColumnRankHeader;
  Ref<Label> LeagueButtonLabel;
  Ref<Label> RegionNameLabel;
  Ref<Label> GlobalButtonLabel;
  Ref<Label> SeasonTitle;
  Ref<Object> Scrim;
  Ref<Object> Spinner;
  Ref<Label> ScrimMessage;
  Ref<Object> ButtonScrim;
  Ref<RewardLineItem> FirstPlace;
  Ref<RewardLineItem> SecondPlace;
  Ref<RewardLineItem> ThirdPlace;
  Ref<Sprite> PrizeTransition;
  Ref<Sprite> LeagueButton;
  Ref<Sprite> RegionButton;
  Ref<Sprite> GLobalButton;
  Ref<Object> Hand;
  Ref<Object> CheckComplete;
  Ref<WaitTimer> WaitTimerClock;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void ShowOwnLine();
  void UpdateTimer();
  Routine Download();

  int _rowCount = 50;
  std::vector<Ref<LeaderboardRow>> _rows;
  int _LeaderboardListIndex = 0;
  bool _isCurrentPeriod = true;
  int _currentLeaderboardTypeIndex = 0;
  std::array<LeaderboardType, 3> _leaderboardTypes{LeaderboardType::League, LeaderboardType::Region,
                                                   LeaderboardType::Global};
  Boards _liveLeaderboards;
  Boards _previousLeaderboards;
  bool _hasLeaderboards = false;
  std::optional<Leaderboard> ldrBoard;
  std::array<Ref<Label>, 3> TypeButtonLabels;
  std::array<Ref<Sprite>, 3> LeaderboardToggles;
  Vec3 _pagingHeaderNormalPosition{244, -32, 0};
  Vec3 _pagingHaderRegionPosition{244, -23, 0};
  bool _firstLoad = true;
  Color _regionColor;
  int _youIndex = 0;
  bool _youAreInLeaderboard = false;
  TimeSpan _countdownSpan;
  float _elapsed = 1;
  bool _doesTimerNeedUpdate = true;
  Vec3 _prizeTransitionHomePosition{0};
  int _PrizeTransitionWidth = 0;
  std::deque<ProfilePicQueue> _queuedDownloads;
  bool _downloadInProgress = false;                // A picture's wait or its fetch runs.
  std::optional<ProfilePicQueue> _waitingPicture;  // Off the queue, its fetch not yet started.
  RoutineHandle _pictureWait;
  // A reload was asked for and has not been answered.
  bool _awaitingReply = false;
  // The end of the week that the player was last told is over.
  std::optional<Wendrel::Utils::DateTime> _endedWeek;
};
