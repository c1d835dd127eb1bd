/*
 * Collects the state of the registered writers into one record for the store, and hands a stored
 * record back to the same writers. Changes only set flags, which Update turns into at most one
 * save a frame, with a synchronisation if a caller asked for one. The store reports the end of a
 * synchronisation to OnDataSync, which decides whether the stored record replaces what is in
 * memory. Initialize works on the Instance that WDAwake sets, and SetDirty has no effect until
 * LoadData has got through once.
 */
#include "game/data/save/PersistentData.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "game/data/save/CognitoStorageStrategy.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/TypeName.h"
#include "platform/Platform.h"

namespace Stallory::Storage {
namespace {

Wendrel::Logger logger("PersistentData");

// "User::HandleUpdate", out of "void User::HandleUpdate(bool)".
std::string MethodName(const std::source_location& caller) {
  // The anonymous namespace goes first, because its own parenthesis would otherwise be taken for
  // the start of the parameter list.
  std::string name = ReplaceAll(caller.function_name(), "(anonymous namespace)::", "");
  name = name.substr(0, name.find('('));
  // Without a space, as in a constructor's name, rfind gives npos, and adding 1 wraps to 0, so the
  // whole name is kept.
  return name.substr(name.rfind(' ') + 1);
}

}  // namespace

PLAIN_COMPONENT(PersistentData);

PersistentData::PersistentData() = default;
PersistentData::~PersistentData() = default;

void PersistentData::WDAwake() { Instance = this; }

void PersistentData::Initialize(platform::CloudSync& syncManager) {
  auto store = std::make_unique<CognitoStorageStrategy>(
      syncManager, std::bind_front(&PersistentData::OnDataSync, Instance.Get()));
  // The old store must still exist here; the assignment below destroys it.
  if (Instance->_cognitoStorageStrategy) store->TakeOverFrom(Instance->Store());
  Instance->_cognitoStorageStrategy = std::move(store);
}

void PersistentData::RegisterRecordWriter(const std::shared_ptr<RecordWriter>& writer) {
  // The weak pointer keeps registration from prolonging the writer's life. The raw pointer stored
  // beside it is used only after this check has said yes.
  AddWriter(*writer, [weak = std::weak_ptr(writer)] { return !weak.expired(); });
}

void PersistentData::AddWriter(RecordWriter& writer, std::function<bool()> isAlive) {
  logger.Debug("Registering record writer: " + TypeName(typeid(writer)));
  Instance->_recordWriters.push_back({&writer, std::move(isAlive)});
}

void PersistentData::SetDirty(bool forceSync, std::source_location caller) {
  if (Instance && Instance->_havePerformedAtLeastOneRead) {
    Instance->_isDirty = true;
    // Keeps an earlier request: SetDirty(true) and then SetDirty(false) in one frame still end in
    // a synchronisation.
    Instance->_isSyncRequired |= forceSync;
    return;
  }
  const bool isInitialized = Instance && Instance->_cognitoStorageStrategy;
  logger.Warning(fmt::format("Dirty flag being set by {} before {}initialization.  Ignoring.",
                             MethodName(caller), isInitialized ? "first read but after " : ""));
}

void PersistentData::Synchronize() {
  CognitoStorageStrategy& store = Instance->Store();
  platform::Settings& settings = platform::Current().Settings();
  if (settings.GetInt(PlayerPrefKeys::ResetUser) == 1) {
    // Deleting the setting makes the reset happen once. The flag carries it on to OnDataSync,
    // which deletes the data after this synchronisation and then starts another.
    settings.Delete(PlayerPrefKeys::ResetUser);
    Instance->_needToReset = true;
    logger.Warning("Performing reset of persistent data.");
  }
  store.SynchronizeData();
}

void PersistentData::ForceDataLoadWithoutSync() {
  // After a dropped save, memory may hold the only copy of some progress, so the stored record has
  // to pass the test first.
  if (!Instance->_wasSaveDropped || Instance->ShouldReadStoredRecord()) Instance->TryLoadData();
}

void PersistentData::HandleIdentityChange() { Instance->Store().HandleIdentityChange(); }
void PersistentData::DeleteData() { Instance->Store().DeleteData(); }
void PersistentData::SetIsGameplayActive(bool isActive) { Instance->_isGameplayActive = isActive; }
void PersistentData::DebugStopSyncing() { Instance->_debugStopSyncing = true; }
void PersistentData::DebugResumeSyncing() { Instance->_debugStopSyncing = false; }

void PersistentData::SetAppResumeSyncBehavior(bool shouldSyncOnResume) {
  Instance->_shouldSyncOnResume = shouldSyncOnResume;
}

void PersistentData::Update() {
  // While saves are held the flags stay set, so the changes go out in the first frame that allows
  // it.
  if (!_isDirty || !MaySave()) return;
  Save(_isSyncRequired);
  _isDirty = false;
  _isSyncRequired = false;
}

void PersistentData::OnApplicationPause(bool paused) {
  if (paused || !_cognitoStorageStrategy || !_shouldSyncOnResume) return;
  logger.Debug("Calling synchronize because of app resume");
  Synchronize();
}

void PersistentData::OnApplicationQuit() {
  // A dropped save gets its last chance here, although Update has already cleared the dirty flag.
  if ((_isDirty || _wasSaveDropped) && MaySave()) Save(false);
}

CognitoStorageStrategy& PersistentData::Store() const {
  if (!_cognitoStorageStrategy) throw std::logic_error("the save has not been initialised");
  return *_cognitoStorageStrategy;
}

std::vector<RecordWriter*> PersistentData::LivingWriters() const {
  std::vector<RecordWriter*> writers;
  for (const Writer& writer : _recordWriters) {
    if (writer.isAlive()) writers.push_back(writer.target);
  }
  return writers;
}

void PersistentData::OnDataSync(bool success) {
  logger.Info("Data Syncing");
  // The flag is cleared before the second synchronisation starts, so its end is handled as an
  // ordinary one and does not reset again.
  if (std::exchange(_needToReset, false)) {
    logger.Info("Data Reset");
    DeleteData();
    return Synchronize();
  }
  logger.Info(success ? "Raise Data Sync" : "No Data Sync");
  // A record that has won a conflict is read even after a failure, or saving would never go on.
  if (!success && !Store().ConflictWasResolvedInFavorOfRemote()) return;
  // Decided before the conflict flag is cleared, since the answer can depend on how the conflict
  // was won.
  const bool shouldRead = ShouldReadStoredRecord();
  Store().ClearConflictFlag();
  if (shouldRead && !TryLoadData()) return;
  if (success) OnSynchronize.Raise();
}

bool PersistentData::ShouldReadStoredRecord() const {
  const bool hasUnstoredChanges = _isDirty || _wasSaveDropped;
  // Without unstored changes a read loses nothing. After a failed read, trying again is the way to
  // get saving going once more.
  if (!hasUnstoredChanges || _isStoredRecordUnreadable) return true;
  if (!Store().HasUnreadRecord()) return false;
  // The store took the cloud's record, with or without a conflict, not knowing of these changes.
  return Store().ConflictWasWonByNewIdentity() || !Store().IsAheadOfStoredRecord(Collect());
}

// After a sign-in, frames pass between the choice of the account's record and its reading. A save
// in that time would put the guest's stable in its place.
bool PersistentData::MaySave() const {
  return !_isGameplayActive && !_isStoredRecordUnreadable &&
         !Store().ConflictWasResolvedInFavorOfRemote();
}

void PersistentData::Save(bool sync) {
  // Remembers a failed save, so that its changes still count as unstored once the dirty flag is
  // gone.
  _wasSaveDropped = !Store().SaveData(Collect());
  if (!sync || _debugStopSyncing) return;
  logger.Info("Triggering post save sync");
  Synchronize();
}

MainRecord PersistentData::Collect() const {
  MainRecord record;
  for (RecordWriter* writer : LivingWriters()) writer->WriteRecord(record);
  return record;
}

bool PersistentData::TryLoadData() {
  try {
    LoadData();
    return true;
  } catch (const CognitoStorageStrategy::GameSaveIncompatibilityException& error) {
    logger.Exception(error);
    OnIncompatibleGameSave.Raise();
  } catch (const std::exception& error) {
    logger.Exception(error);
    OnReadCorruptData.Raise(error.what());
  }
  return false;
}

void PersistentData::LoadData() {
  if (_isDirty) {
    logger.Warning(
        "Attempting to LoadData with the dirty flag set.  This can cause loss of in-memory "
        "progress.");
  }
  // An exception from the store or from a writer skips the reset below, and MaySave then refuses
  // to write over the record.
  _isStoredRecordUnreadable = true;  // Unless all of it gets through.
  const std::optional<MainRecord> stored = Store().LoadData();
  if (!stored) logger.Info("No record found, so initializing a new one.");
  // With nothing stored, the writers get their own collected state back, so they pass through
  // ReadRecord just as after a real load.
  Distribute(stored ? *stored : Collect());
  _isStoredRecordUnreadable = false;
  _havePerformedAtLeastOneRead = true;
  _wasSaveDropped = false;
  if (!stored) Save(false);
}

void PersistentData::Distribute(const MainRecord& record) {
  // The flag from before the load is set aside and put back on success and on failure alike. What
  // a writer sets while reading is dropped, as it would only save again what was just read.
  const bool wasDirty = std::exchange(_isDirty, false);
  try {
    for (RecordWriter* writer : LivingWriters()) {
      writer->ReadRecord(record);
      if (std::exchange(_isDirty, false)) {
        logger.Warning(TypeName(typeid(*writer)) +
                       " set the dirty flag during ReadRecord.  Ignoring.");
      }
    }
  } catch (...) {
    _isDirty = wasDirty;
    throw;
  }
  _isDirty = wasDirty;
}

}  // namespace Stallory::Storage
