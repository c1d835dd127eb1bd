/*
 * Builds the platform's services around one locked data folder and drives them. Update delivers
 * finished work to its callbacks, then has the settings saved; RunUntilIdle repeats this until no
 * task is left.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <cstdlib>

#include "engine/base/Files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Gives an empty path for a variable that is unset, empty or relative: with XDG_DATA_HOME set to
// "data", DefaultDataFolder goes on to HOME.
fs::path FolderNamedBy(const char* variable) {
  const char* value = std::getenv(variable);
  return value && fs::path(value).is_absolute() ? value : "";
}

fs::path DefaultDataFolder() {
  if (const fs::path data = FolderNamedBy("XDG_DATA_HOME"); !data.empty()) return data / "stallory";
  const fs::path home = FolderNamedBy("HOME");
  if (home.empty()) throw std::runtime_error("There is no home folder; give --data-dir");
  return home / ".local/share/stallory";
}

bool IsOnThisMachine(std::string_view host) {
  return Deployment::IsEmbeddedHost(host) || host.starts_with("127.") ||
         host.starts_with("[::1]") || host.substr(0, host.find(':')) == "localhost";
}

}  // namespace

fs::path ShippedContentFolder() {
  const fs::path top = engine::ProgramFolder().parent_path();
  const fs::path installed = top / "share/stallory/content";
  return fs::is_directory(installed) ? installed : top / "content";
}

// Members are made in the order of the header, not of this list, so keep the two alike. The lock
// comes right after the folder, ahead of the settings, the backend and the other services that use
// it, and as destruction runs backwards it is released after they are gone.
DesktopPlatform::DesktopPlatform(const Options& options)
    : _isSimulated(options.isSimulated),
      _deployment(options.contentFolder, options.deploymentFile),
      _folder(options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder),
      _lock(_folder),
      _tasks(_isSimulated ? Tasks::Mode::Immediate : Tasks::Mode::Background),
      _device({.locale = options.locale,
               .isSimulated = _isSimulated,
               .needsNetwork = !IsOnThisMachine(_deployment.Text("apiHost"))}),
      _settings(_folder, _tasks),
      _secrets(_folder, /*usesKeyring=*/!_isSimulated),
      _http(_tasks, _device,
            options.makeBackend ? options.makeBackend(_folder, _deployment) : nullptr,
            _deployment.Text("certificateAuthorities")),
      _pictures(_http, _tasks),
      _bundles(_folder, _http, _tasks),
      _protocol(_deployment),
      _records(_folder),
      _identity(_protocol, _http, _tasks, _records, _settings),
      _sync(_protocol, _http, _identity, _records),
      _store(_folder, _settings, _tasks, _deployment, _isSimulated),
      _ads(_folder, _settings, _tasks, _deployment, _isSimulated),
      _offerWall(_folder, _settings, _tasks, _deployment, _isSimulated) {}

void DesktopPlatform::Update() {
  if (_isSimulated) _tasks.WaitForWork();
  _tasks.Deliver();
  _settings.SaveInBackground();
}

void DesktopPlatform::RunUntilIdle() {
  // Idleness is tested after the delivery, because a callback may have started more work.
  do {
    _tasks.WaitForWork();
    Update();
  } while (!_tasks.IsIdle());
}

}  // namespace platform
