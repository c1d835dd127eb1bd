// The support panel of the options screen: the answers to common questions, a conversation with
// the support team and the game's Twitter page. It grows over a veil when it opens.
#pragma once

#include <string>
#include <vector>

#include "game/Engine.h"

class CustomerSupportScreen : public Component {
 public:
  static void Describe(Schema<CustomerSupportScreen>& schema);

  static constexpr float ScaleTime = 0.3f;

  void Show();
  void Hide();
  void ShowBacking();
  void HideBacking();
  void OnCloseButtonPressed(Ref<Object> btn);
  void OnTweetButtonPressed();
  void OnTwitter();
  void OnFaqButtonPressed();
  void OnConversationButtonPressed();
  void ShowFaqs();
  void ShowConversation();
  void PromptForPermissions();
  void RequestCsPermissions() {}

  Ref<Object> Scrim;
  Ref<Object> Container;
  Ref<Object> CloseButton;

 private:
  void Awake() override;

  std::string _userCode;
  std::vector<std::string> _requiredPermissions;
};
