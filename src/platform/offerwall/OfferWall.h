// The phone's offer wall, on which the player earns currency by completing advertisers' offers.
// The game connects it with the maker's SDK key, names the player, and asks named placements for
// content to show. What the player earns is not paid here: the offer wall's service reports it to
// the game's backend, from which the game collects it. The events are raised on the main thread in
// a later frame; a subscription is dropped with its owner.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"

namespace platform {

class OfferWall {
 public:
  // One named place in the game where offers are shown.
  class Placement {
   public:
    virtual ~Placement() = default;

    virtual const std::string& Name() const = 0;
    // Raises OnRequestSuccess (content may still be missing) or OnRequestFailure, and
    // OnContentReady once the content can be shown.
    virtual void RequestContent() = 0;
    virtual bool IsContentAvailable() const = 0;
    virtual bool IsContentReady() const = 0;
    // Raises OnContentShow, and OnContentDismiss when the player has closed it. The content is
    // used up: it has to be requested again.
    virtual void ShowContent() = 0;
  };

  // What a platform without an offer wall of its own hands to the game to draw: one test offer,
  // which the player completes or declines. A phone's service draws its content itself.
  struct Presentation {
    std::string placement;
  };
  using Presenter =
      std::function<void(const Presentation&, std::function<void(bool completed)> finished)>;

  virtual ~OfferWall() = default;

  // The key is never written to the log. Raises OnConnectSuccess or OnConnectFailure.
  virtual void Connect(const std::string& sdkKey,
                       const std::map<std::string, std::string>& options) = 0;
  virtual bool IsConnected() const = 0;
  // The player's id towards the offer wall's service, to which its rewards are reported.
  virtual void SetUserId(const std::string& userId) = 0;
  virtual std::shared_ptr<Placement> CreatePlacement(const std::string& name) = 0;

  // Installed by the game where the platform needs it to draw an offer.
  // Overrides keep what they are given, so it is taken by value.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  virtual void SetPresenter(engine::Owner /*owner*/, Presenter /*presenter*/) {}

  engine::Signal<> OnConnectSuccess;
  engine::Signal<int /*code*/, const std::string& /*message*/> OnConnectFailure;
  engine::Signal<> OnSetUserIdSuccess;
  engine::Signal<const std::string& /*message*/> OnSetUserIdFailure;
  engine::Signal<const std::string& /*placement*/> OnRequestSuccess;
  engine::Signal<const std::string& /*placement*/, const std::string& /*error*/> OnRequestFailure;
  engine::Signal<const std::string& /*placement*/> OnContentReady;
  engine::Signal<const std::string& /*placement*/> OnContentShow;
  engine::Signal<const std::string& /*placement*/> OnContentDismiss;
};

}  // namespace platform
