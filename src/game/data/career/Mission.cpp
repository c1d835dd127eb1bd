/*
 * Builds a race's text identifiers and its wager payout.
 */
#include "game/data/career/Mission.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Strings.h"

std::string Mission::Identifier() const {
  return fmt::format("tier{}_{}_index{}", region, type, idx);
}

std::string Mission::TruncatedTypeName() const {
  return engine::ToLowerAscii(engine::ReplaceAll(type, " ", ""));
}

uint32_t Mission::GetWagerWinnings() const {
  if (!wager) return 0;
  // The profit is capped so that the sum stops at UINT32_MAX instead of wrapping: 100 and 250 give
  // 350.
  return wager->BetAmount + std::min(wager->WinAmount, UINT32_MAX - wager->BetAmount);
}
