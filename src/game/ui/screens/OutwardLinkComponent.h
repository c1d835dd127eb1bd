// The game's ways out to the web: the terms, the privacy policy, the social pages. Their addresses
// are deployment settings. A link without one opens nothing, and a button that carries this
// component hides itself then, so that the player never meets a button that goes nowhere.
#pragma once

#include <string>
#include <string_view>

#include "game/Engine.h"

class OutwardLinkComponent : public Component {
 public:
  static void Describe(Schema<OutwardLinkComponent>& schema);

  static constexpr std::string_view TermsKey = "termsUrl";
  static constexpr std::string_view PrivacyKey = "privacyUrl";
  static constexpr std::string_view FacebookKey = "facebookUrl";
  static constexpr std::string_view TwitterKey = "twitterUrl";

  // Whether the deployment gives that setting a value.
  static bool HasAddress(std::string_view settingKey);
  // Hands the address to the device, which opens it in the browser. Answers whether it did.
  static bool Open(std::string_view settingKey);

  // The deployment setting that must have a value for the object to show.
  std::string settingKey;

 private:
  void Awake() override;
  void Validate() const override;
};
