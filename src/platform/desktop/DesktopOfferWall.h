// The desktop's offer wall. Every placement holds one test offer, which the presenter that the game
// installed draws; a completed one is reported to the backend's offer-wall service for the player
// whose cloud identity signs the report, as the real service would report it, so that its reward
// is granted once per player. The network must be on to connect, to fetch content and to report.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "platform/Tasks.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Settings.h"
#include "platform/offerwall/OfferWall.h"
#include "platform/wire/Deployment.h"

namespace platform {

class DesktopOfferWall : public OfferWall, public engine::Referable {
 public:
  // The codes of OnConnectFailure.
  static constexpr int NoNetwork = -1;

  DesktopOfferWall(DataFolder& folder, platform::Settings& settings, Tasks& tasks,
                   const platform::Deployment& deployment, bool isSimulated);

  void Connect(const std::string& sdkKey,
               const std::map<std::string, std::string>& options) override;
  bool IsConnected() const override { return _isConnected; }
  void SetUserId(const std::string& userId) override;
  std::shared_ptr<Placement> CreatePlacement(const std::string& name) override;
  void SetPresenter(engine::Owner owner, Presenter presenter) override;

  const std::string& UserId() const { return _userId; }
  bool IsShowing() const { return _isShowing; }

 private:
  class TestPlacement;

  static bool IsOnline();
  void Show(const std::string& placement);
  // Tells the backend that the player has completed the placement's offer, then runs `done`,
  // whatever the answer.
  void Report(const std::string& placement, std::function<void()> done);

  Tasks& _tasks;
  const platform::Deployment& _deployment;
  bool _isConnected = false;
  bool _isConnecting = false;
  bool _isShowing = false;
  std::string _userId;
  engine::Owner _presenterOwner;
  Presenter _presenter;
};

}  // namespace platform
