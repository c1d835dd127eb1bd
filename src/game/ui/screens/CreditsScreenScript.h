// The names of the people who made the game, and the ways to its social pages. The main menu's
// logo opens it, and the HUD's back button leads back.
#pragma once

#include "game/Engine.h"

class CreditsScreenScript : public Component {
 public:
  static void Describe(Schema<CreditsScreenScript>& schema);

  void OnLikeClicked();
  void OnFollowClicked();
  void OnFacebook();
  void OnTwitter();
};
