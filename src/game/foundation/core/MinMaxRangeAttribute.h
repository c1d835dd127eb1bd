// For tools that edit a scene: the ends of the slider for a field that holds a minimum and a
// maximum.
#pragma once

struct MinMaxRangeAttribute {
  float minLimit;
  float maxLimit;
};
