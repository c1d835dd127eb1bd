/*
 * Passes a change on to the save's dirty flag for managed objects only.
 */
#include "game/data/horses/ManagedState.h"

#include "game/data/save/PersistentData.h"

void ManagedState::HandleUpdate(bool forceSync) const {
  if (_isManaged) Stallory::Storage::PersistentData::SetDirty(forceSync);
}
