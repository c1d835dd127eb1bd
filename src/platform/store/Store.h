// The phone's in-app purchase store: products, their prices, and the transactions that pay for them.
#pragma once

namespace platform {

class Store {
 public:
  virtual ~Store() = default;
};

}  // namespace platform
