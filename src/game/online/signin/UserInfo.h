// What the Google account tells of its player, as its user-info reply names it.
#pragma once

#include <string>

struct UserInfo {
  std::string sub;
  std::string name;
  std::string given_name;
  std::string family_name;
  std::string picture;
  std::string email;
  bool email_verified = false;
  std::string locale;
};
