// One level of one kind of equipment, for the horse of one tier.
#pragma once

#include <array>
#include <string>

struct Upgrade {
  std::array<float, 4> Boosts() const {
    return {boost_attr1, boost_attr2, boost_attr3, boost_attr4};
  }

  std::string name;  // A text key, and the name of its category.
  int tier = 0;
  std::string category;
  int level = 0;
  float boost_attr1 = 0, boost_attr2 = 0, boost_attr3 = 0, boost_attr4 = 0;
  int cost_cash = 0;
  int cost_premium = 0;
  int cost_seasonal = 0;  // Above 0, tokens are paid instead of cash.
  int import_time = 0;    // Minutes until it is delivered.
};
