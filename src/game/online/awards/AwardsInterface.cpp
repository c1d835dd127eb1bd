/*
 * Answers which awards of one type are pending, from a kept answer or from the backend, and passes
 * claims on. CheckForAwards keeps the whole live answer in _localCache and lets ParseAwards pick
 * out the type, so a check for another type can use the same copy. MarkAwardsClaimed drops that
 * copy when a claim succeeds.
 */
#include "game/online/awards/AwardsInterface.h"

#include "game/data/save/AWSManager.h"
#include "game/foundation/core/Logger.h"
#include "game/online/awards/AwardsService.h"

namespace Wendrel::WebServices {
namespace {

using Utils::DateTime;

Logger logger("AwardsInterface");

// Asked on the identity's behalf, so that the answer is kept whoever asked.
Owner ServiceOwner() { return AWSManager::Instance; }

std::string UserId() {
  return AWSManager::Instance ? AWSManager::Instance->GetCognitoId() : std::string();
}

}  // namespace

void AwardsInterface::CheckForAwards(Owner owner, std::string_view awardType,
                                     CheckCallback onCheckComplete, bool force) {
  const std::string type(awardType);
  const auto answer = [owner, onCheckComplete](const std::optional<AwardList>& awards) {
    // The owner is looked at when the answer arrives, not when it is asked for.
    if (owner && onCheckComplete) onCheckComplete(awards);
  };
  // At ten minutes exactly the kept answer still stands.
  if (!force && _localCache && _localCache->userId == UserId() &&
      _localCache->date.AddMinutes(CacheMinutes) >= DateTime::Now()) {
    logger.Info("CheckForAwards() cached ");
    // The callback runs here before CheckForAwards returns, so a caller must be ready for it by
    // then.
    return ParseAwards(type, _localCache->awards, answer);
  }
  logger.Info("CheckForAwards() live ");
  Awards::Service::GetPendingAwards(
      ServiceOwner(), {UserId()},
      [type, answer](const Awards::GetPendingAwardsResponse& response) {
        // No awards is an empty list, which callers can tell from the nullopt of a failed request;
        // it is not kept.
        if (!response.awards || response.awards->empty()) return answer(AwardList());
        _localCache = AwardsCached{DateTime::Now(), *response.awards, UserId()};
        ParseAwards(type, *response.awards, answer);
      },
      [answer] { answer(std::nullopt); });
}

void AwardsInterface::ParseAwards(std::string_view awardType, const AwardList& awards,
                                  const CheckCallback& onCheckComplete) {
  AwardList ofType;
  for (const Award& award : awards) {
    if (award.type == awardType) ofType.push_back(award);
  }
  if (onCheckComplete) onCheckComplete(ofType);
}

void AwardsInterface::MarkAwardsClaimed(Owner owner, const AwardList& awardList,
                                        ClaimedCallback onSuccess, ClaimFailedCallback onFail) {
  Awards::ClaimAwardsRequest request{UserId(), {}};
  for (const Award& award : awardList) request.awardIds.push_back(award.id);
  Awards::Service::ClaimAwards(
      ServiceOwner(), request,
      [owner, awardList, onSuccess](const Awards::ClaimAwardsResponse& response) {
        logger.Info("Claim response = " + response.text);
        // Dropped before onSuccess runs, so that a check made from there asks the backend instead
        // of finding the claimed awards still pending.
        _localCache.reset();
        if (owner && onSuccess) onSuccess(awardList);
      },
      [owner, onFail] {
        if (owner && onFail) onFail("failed to claim");
      });
}

}  // namespace Wendrel::WebServices
