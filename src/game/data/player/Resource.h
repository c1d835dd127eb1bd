// An amount of one resource, and a bundle of them: what an ad or a purchase gives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class ResourceType { Hard, Soft, Item };  // Horseshoes, cash, and anything else.

struct Resource {
  ::ResourceType ResourceType;
  std::string Name;  // A currency, or an item such as "foalTimeHoursReduced".
  int64_t Amount;
};

struct ResourceList {
  std::vector<Resource> Resources;
};
