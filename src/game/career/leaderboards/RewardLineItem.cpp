/*
 * Writes one place's prize as up to two amounts with their icons, hiding the icon and blanking the
 * text of an amount that is zero or negative.
 */
#include "game/career/leaderboards/RewardLineItem.h"

#include "engine/scene/Schema.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/localisation/iLoc.h"

namespace {

// A blank keeps the line's height, so that the amounts do not jump.
constexpr std::string_view None = " ";
constexpr std::string_view Joiner = " + ";

}  // namespace

COMPONENT(RewardLineItem) { FIELDS(RankLabel, CashLabel, PremiumLabel, CashIcon, PremiumIcon); }

// Changes the two amounts only; icons and place keep their state until SetData.
void RewardLineItem::SetBlank() {
  CashLabel->SetText(iLoc::T("???"));
  PremiumLabel->SetText(iLoc::T("???"));
}

void RewardLineItem::SetData(int CashAmount, int PremiumAmount, const std::string& rankText) {
  if (!rankText.empty()) RankLabel->SetText(iLoc::T(rankText));
  const bool hasPremium = PremiumAmount > 0;
  const bool hasCash = CashAmount > 0;
  PremiumIcon->GetObject().SetActive(hasPremium);
  if (hasPremium) {
    // The joiner belongs to the premium text and needs both amounts: 20 premium and 500 cash read
    // "20 + " and "500", while 20 premium alone reads "20".
    PremiumLabel->SetText(NumberFormat::Format(PremiumAmount, "N0") +
                          (hasCash ? std::string(Joiner) : ""));
  } else {
    PremiumLabel->SetText(None);
  }
  CashIcon->GetObject().SetActive(hasCash);
  CashLabel->SetText(hasCash ? NumberFormat::Format(CashAmount, "N0") : std::string(None));
}
