/*
 * Decides which side wins for each key in a batch of sync conflicts. Judge compares the two copies
 * of the save itself and reaches one verdict, which GoesToRemote then applies to every key, so the
 * other keys follow the save unless the verdict leaves the choice to the sync counts. Resolve
 * collects the chosen records and notes whether any of them is the remote one.
 */
#include "game/data/save/SaveConflict.h"

#include <algorithm>

#include "game/data/save/CognitoStorageStrategy.h"
#include "game/data/save/RecordJson.h"
#include "game/foundation/core/Logger.h"

namespace Stallory::Storage::SaveConflict {
namespace {

using platform::SyncConflict;

Wendrel::Logger logger("CognitoStorageStrategy");

enum class Verdict { OnlyLocalReadable, OnlyRemoteReadable, NewIdentity, LocalProgress, Counts };

Verdict Judge(const std::vector<SyncConflict>& conflicts, bool identityChanged) {
  std::optional<int64_t> local, remote;
  const auto json = std::ranges::find(conflicts, std::string(CognitoStorageStrategy::JsonKey),
                                      &SyncConflict::Key);
  if (json != conflicts.end()) {
    local = ProgressScore(json->local.value);
    remote = ProgressScore(json->remote.value);
  }
  // Readability is tested before the identity, so a new sign-in can't make an unreadable copy
  // replace a readable one.
  if (local && !remote) return Verdict::OnlyLocalReadable;
  if (remote && !local) return Verdict::OnlyRemoteReadable;
  if (identityChanged) return Verdict::NewIdentity;
  // Progress can only speak for the local side: 12 against 9 keeps local whatever the counts say,
  // while 9 against 12 or 9 against 9 falls to the counts. Two unreadable copies compare as equal
  // and go there too.
  return local > remote ? Verdict::LocalProgress : Verdict::Counts;
}

bool GoesToRemote(const SyncConflict& conflict, Verdict verdict) {
  const std::string& key = conflict.Key();
  const bool isLocalOlder = conflict.local.syncCount < conflict.remote.syncCount;
  logger.Debug("resolving conflict for: " + key);
  logger.Debug("Local: " + conflict.local.value.value_or(""));
  logger.Debug("Remote: " + conflict.remote.value.value_or(""));
  switch (verdict) {
    case Verdict::OnlyLocalReadable:
      return false;
    case Verdict::OnlyRemoteReadable:
      return true;
    case Verdict::NewIdentity:
      logger.Debug("Choosing remote record due to identity change");
      return true;
    case Verdict::LocalProgress:
      if (isLocalOlder) {
        logger.Error("Choosing local " + key +
                     " record with lower sync count because of progress test!");
      } else {
        logger.Debug("Choosing local record because of progress");
      }
      return false;
    case Verdict::Counts:
      break;
  }
  if (conflict.local.syncCount > conflict.remote.syncCount) {
    logger.Error("Record " + key + " has local sync count greater than remote sync count!");
  } else {
    logger.Debug(isLocalOlder ? "Choosing remote record" : "Choosing local record");
  }
  // A tie stays local: counts of 4 and 5 choose remote, 5 and 5 local.
  return isLocalOlder;
}

}  // namespace

int64_t ProgressScore(const MainRecord& record) {
  // A save without regions scores 0 and still counts as readable, unlike the empty answer of the
  // overload below.
  if (!record.regionDataManagerRecord || !record.regionDataManagerRecord->regions) return 0;
  int64_t score = 0;
  for (const auto& [index, region] : *record.regionDataManagerRecord->regions) {
    for (const auto& next : {region.curIdxAmateur, region.curIdxMajor, region.curIdxChampionship}) {
      // An absent index adds nothing: regions with 4, 2, absent and 1, 0, 0 score 7 together.
      score += next.value_or(0);
    }
  }
  return score;
}

std::optional<int64_t> ProgressScore(const std::optional<std::string>& json) try {
  if (!json) return std::nullopt;
  return ProgressScore(RecordJson::Read(*json));
} catch (const RecordJson::ReadError&) {
  return std::nullopt;
}

Resolution Resolve(const std::vector<SyncConflict>& conflicts, bool identityChanged) {
  const Verdict verdict = Judge(conflicts, identityChanged);
  Resolution resolution;
  for (const SyncConflict& conflict : conflicts) {
    const bool isRemote = GoesToRemote(conflict, verdict);
    // One key going to remote is enough to set this for the whole batch.
    resolution.favorsRemote |= isRemote;
    resolution.chosen.push_back(isRemote ? conflict.ResolveWithRemoteRecord()
                                         : conflict.ResolveWithLocalRecord());
  }
  return resolution;
}

}  // namespace Stallory::Storage::SaveConflict
