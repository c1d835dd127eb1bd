/*
 * Acts out an offer wall in steps queued on Tasks, and raises its events from those steps. Connect
 * has to succeed before a user id or a request for content is accepted. A placement is then
 * requested, becomes ready and is shown through the presenter; a completed offer goes through
 * Report before the dismissal is raised.
 */
#include "platform/desktop/DesktopOfferWall.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "platform/Platform.h"
#include "platform/wire/SigV4.h"

namespace platform {
namespace {

constexpr const char* OfferWallService = "tapjoy";
constexpr const char* ReportAction = "postreward";

}  // namespace

// A placement goes from empty to available to ready, and back to empty when it is shown, so each
// showing needs a new request. It refers to the wall without owning it. Queued steps hold the
// placement weakly: once the game drops it, they end without an event. That needs a shared_ptr as
// owner, which CreatePlacement provides.
class DesktopOfferWall::TestPlacement : public Placement,
                                        public std::enable_shared_from_this<TestPlacement> {
 public:
  TestPlacement(DesktopOfferWall& wall, std::string name) : _wall(wall), _name(std::move(name)) {}

  const std::string& Name() const override { return _name; }
  bool IsContentAvailable() const override { return _isAvailable; }
  bool IsContentReady() const override { return _isReady; }

  void RequestContent() override {
    const std::weak_ptr<TestPlacement> self = weak_from_this();
    _wall._tasks.Later(&_wall, [self, &wall = _wall] {
      const auto placement = self.lock();
      if (!placement) return;
      if (!wall._isConnected) {
        return wall.OnRequestFailure.Raise(placement->_name, "The offer wall is not connected");
      }
      if (!IsOnline()) {
        return wall.OnRequestFailure.Raise(placement->_name, "The network cannot be reached");
      }
      placement->_isAvailable = true;
      wall.OnRequestSuccess.Raise(placement->_name);
      // The content comes down a frame after the answer that it exists.
      wall._tasks.Later(&wall, [self, &wall] {
        const auto ready = self.lock();
        // Two requests made together both succeed and both queue this step; the first makes the
        // content ready, and the second stops here, so OnContentReady is raised once.
        if (!ready || !ready->_isAvailable || ready->_isReady) return;
        ready->_isReady = true;
        wall.OnContentReady.Raise(ready->_name);
      });
    });
  }

  void ShowContent() override {
    if (!_isReady) {
      engine::Log::Warning("[OfferWall] The content of " + _name + " is not ready to be shown");
      return;
    }
    // Cleared before the wall takes over, so a second call is refused until content has been
    // requested again.
    _isAvailable = _isReady = false;
    _wall.Show(_name);
  }

 private:
  DesktopOfferWall& _wall;
  std::string _name;
  bool _isAvailable = false;
  bool _isReady = false;
};

DesktopOfferWall::DesktopOfferWall(DataFolder& /*folder*/, platform::Settings& /*settings*/,
                                   Tasks& tasks, const platform::Deployment& deployment,
                                   bool /*isSimulated*/)
    : _tasks(tasks), _deployment(deployment) {}

bool DesktopOfferWall::IsOnline() { return Current().Device().IsOnline(); }

// The test wall takes any key, as it has no account behind it.
void DesktopOfferWall::Connect(const std::string& /*sdkKey*/,
                               const std::map<std::string, std::string>& /*options*/) {
  // A repeated call raises no event of its own. A failed attempt clears _isConnecting, so the game
  // may try again.
  if (_isConnected || _isConnecting) return;
  _isConnecting = true;
  _tasks.Later(this, [this] {
    _isConnecting = false;
    if (!IsOnline()) {
      return OnConnectFailure.Raise(NoNetwork, "The offer wall's service cannot be reached");
    }
    _isConnected = true;
    OnConnectSuccess.Raise();
  });
}

void DesktopOfferWall::SetUserId(const std::string& userId) {
  _tasks.Later(this, [this, userId] {
    // The connection is checked when the step runs, not when SetUserId is called. Either failure
    // leaves the earlier id in place.
    if (!_isConnected) return OnSetUserIdFailure.Raise("The offer wall is not connected");
    if (userId.empty()) return OnSetUserIdFailure.Raise("The user id is empty");
    _userId = userId;
    OnSetUserIdSuccess.Raise();
  });
}

std::shared_ptr<OfferWall::Placement> DesktopOfferWall::CreatePlacement(const std::string& name) {
  return std::make_shared<TestPlacement>(*this, name);
}

void DesktopOfferWall::SetPresenter(engine::Owner owner, Presenter presenter) {
  _presenterOwner = std::move(owner);
  _presenter = std::move(presenter);
}

void DesktopOfferWall::Show(const std::string& placement) {
  // Set at once, ahead of OnContentShow, and cleared just before OnContentDismiss, so a handler of
  // the dismissal already finds the wall closed.
  _isShowing = true;
  _tasks.Later(this, [this, placement] {
    OnContentShow.Raise(placement);
    const auto dismiss = [this, placement] {
      _tasks.Later(this, [this, placement] {
        _isShowing = false;
        OnContentDismiss.Raise(placement);
      });
    };
    // With nothing to draw the offer, the placement still gets its show and dismiss events, so a
    // game that waits for the dismissal goes on; nothing is reported.
    if (!_presenterOwner || !_presenter) {
      engine::Log::Warning("[OfferWall] Nothing can draw the offer of " + placement);
      return dismiss();
    }
    _presenter({placement}, [this, placement, dismiss](bool completed) {
      if (completed) {
        Report(placement, dismiss);
      } else {
        dismiss();
      }
    });
  });
}

void DesktopOfferWall::Report(const std::string& placement, std::function<void()> done) {
  CloudIdentity& identity = Current().Identity();
  // The report's body names no player; only the signature does. So the id given to the wall must
  // match the cached identity, or the reward would go to someone else.
  if (_userId.empty() || _userId != identity.CachedIdentityId()) {
    engine::Log::Warning("[OfferWall] The offer's reward has no player to go to");
    return done();
  }
  identity.GetCredentials(this, [this, placement, done](const std::optional<CloudError>& error) {
    if (error) return done();
    // For a placement "gems" the body is {"action":"postreward","payload":{"offerId":"gems"}}.
    const nlohmann::json body = {{"action", ReportAction}, {"payload", {{"offerId", placement}}}};
    HttpRequest request{
        .method = "POST",
        .url = _deployment.Origin("apiHost") + _deployment.Text("apiBasePath") + OfferWallService,
        .headers = {{"content-type", "application/json"}},
        .body = body.dump()};
    // Signed last, because the signature covers the body; a later change to it would make the
    // signature invalid.
    SigV4::Sign(request, Current().Identity().CurrentCredentials(),
                {_deployment.Text("apiRegion"), "execute-api"});
    Current().Http().Send(std::move(request), this, [done](const HttpResult&) { done(); });
  });
}

}  // namespace platform
