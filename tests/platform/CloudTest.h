// A fixture with one backend, and players' devices that save to it.
#pragma once

#include "tests/services/TestGoogle.h"
#include "tests/support/PlatformTest.h"

// A device with a dataset open, which notes what its handlers are told.
class Saver : public engine::Referable {
 public:
  using Events = std::vector<std::string>;
  // Which side wins a conflict; with Nothing, the last conflict is left out of the answer.
  enum class Choice { Local, Remote, Nothing };

  explicit Saver(const platform::HttpHandler& backend, std::string_view deployment = "{}")
      : device(backend, deployment) {
    Open();
  }

  // The handlers were set on the old device's dataset and identity, so they must be set again on
  // the new ones.
  void Restart() {
    device.Restart();
    Open();
  }
  // Both values go in by one PutAll, so a store that keeps saves whole can't hold the hash of one
  // text beside another text. For "old" the hash is "#old".
  void Save(const std::string& text) { data->PutAll({{"json", text}, {"hash", "#" + text}}); }
  // The text, when its hash belongs to it.
  std::string Saved() const {
    // When both records are missing the defaults match, and the result is "nothing" rather than
    // "torn".
    const std::string text = data->Get("json").value_or("nothing");
    return data->Get("hash").value_or("#nothing") == "#" + text ? text : "torn";
  }
  Events Sync() {
    data->Synchronize();
    return Finish();
  }
  Events Finish() {
    device->RunUntilIdle();
    // The list is emptied as it is returned, so a test sees just what has happened since it last
    // asked.
    return std::exchange(_events, {});
  }
  std::string Id() { return device->Identity().CachedIdentityId(); }
  void SignIn(const std::string& token) {
    device->Identity().AddLogin(platform::CloudIdentity::GoogleProvider, token);
  }

  TestDevice device;
  std::shared_ptr<platform::Dataset> data;
  Choice choice = Choice::Remote;
  std::optional<platform::CloudError> error;
  std::vector<std::string> merged;

 private:
  void Open() {
    data = device->Sync().OpenOrCreateDataset("userdata");
    data->OnSyncSuccess.Subscribe(this, [this](auto&) { _events.push_back("success"); });
    data->OnSyncFailure.Subscribe(this, [this](auto&, const platform::CloudError& why) {
      _events.push_back("failure");
      error = why;
    });
    // Set as the dataset's one conflict handler; its answer depends on `choice` at the time of the
    // conflict, so a test can change that after opening.
    data->OnSyncConflict.Set(this, &Saver::Choose);
    data->OnDatasetDeleted.Set(this, [this](auto&) {
      _events.push_back("deleted");
      return true;
    });
    data->OnDatasetMerged.Set(this, [this](auto&, const auto& names) {
      _events.push_back("merged");
      merged = names;
      return true;
    });
    device->Identity().OnIdentityChanged.Subscribe(this, [this](const auto& oldId, const auto&) {
      // The first id a device receives replaces an empty one and is not noted as a change.
      if (!oldId.empty()) _events.push_back("new identity");
    });
  }

  // Picks one record for each conflict. Nothing first picks the remote records and then drops the
  // last, so a single conflict is answered with an empty list.
  bool Choose(platform::Dataset& dataset, const std::vector<platform::SyncConflict>& conflicts) {
    _events.push_back("conflict");
    std::vector<platform::Record> chosen;
    for (const auto& conflict : conflicts) {
      chosen.push_back(choice == Choice::Local ? conflict.ResolveWithLocalRecord()
                                               : conflict.ResolveWithRemoteRecord());
    }
    if (choice == Choice::Nothing) chosen.pop_back();
    dataset.Resolve(chosen);
    return true;
  }

  Events _events;
};

// Saver devices built with `cloud` share one backend here. A test that causes log messages must
// take them from `log`, because the destructor expects it to be empty.
class CloudTest : public testing::Test {
 protected:
  using Events = Saver::Events;
  using Kind = platform::CloudError::Kind;

  CloudTest() { ReplaceBackend(); }
  ~CloudTest() override {
    // A derived fixture may have made the clock virtual, and the next test must not inherit that.
    engine::Clock::MakeReal();
    EXPECT_THAT(log.Take(), testing::IsEmpty());
  }

  // The new one knows nobody.
  void ReplaceBackend() {
    // The old backend goes before the folder it was given. Devices keep working across the change,
    // because `cloud` looks up the current backend for each request.
    backend.reset();
    folder.emplace();
    folder->Write("deployment.json", google.Settings());
    const platform::Deployment deployment(BakedFolder(), *folder / "deployment.json");
    backend.emplace(services::Backend::Options{folder->Path(), BakedFolder(), deployment});
  }

  // Both are signed in to one account and hold `text`.
  void Join(Saver& first, Saver& second, const std::string& text) {
    first.Save(text);
    // The order matters: `first` uploads the text before `second` signs in, so `second` receives
    // it from the backend. A failed ASSERT leaves only this function, not the calling test.
    for (Saver* saver : {&first, &second}) {
      saver->SignIn(google.Token("ann"));
      ASSERT_EQ(saver->Sync(), Events{"success"});
      ASSERT_EQ(saver->Saved(), text);
    }
  }

  static bool IsUpload(const platform::HttpRequest& request) {
    return request.method == "POST" && request.url.ends_with("/userdata");
  }

  LogCapture log;
  TestGoogle google;
  // Declared before the backend, so that it is destroyed after it.
  std::optional<TempFolder> folder;
  std::optional<services::Backend> backend;
  // Stands between the devices and the backend while it is set.
  platform::HttpHandler meddler;
  // `meddler` is read on each request, so a test can install it after its devices have been made.
  const platform::HttpHandler cloud = [this](const platform::HttpRequest& request) {
    return meddler ? meddler(request) : backend->Handle(request);
  };
};
