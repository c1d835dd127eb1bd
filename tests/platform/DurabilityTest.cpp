/*
 * Checks that saves survive a killed process and a full disk. The first test forks processes that
 * write numbered saves to a RecordStore, kills them at varied moments and reads the store from the
 * parent. The others use a Saver under a real limit on file size or a simulated full disk, and
 * check that the error is reported, that the old data stays readable and that saving works again
 * once there is room.
 */
#include <csignal>
#include <random>
#include <thread>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "tests/platform/CloudTest.h"

namespace platform {
namespace {

using std::chrono::microseconds;

constexpr size_t SaveSize = 30'000;

// The three values all depend on the number, so a mixture of two saves equals neither. Number 27
// gives 30,000 times 'b', as 27 % 26 is 1, followed by "27", with the hash "#27".
std::map<std::string, std::string> SaveNumber(int number) {
  const std::string text = std::to_string(number);
  return {{"hash", "#" + text},
          {"json", std::string(SaveSize, static_cast<char>('a' + number % 26)) + text},
          {"version", text}};
}

// The counter rises only after Put has returned, so the store is at most one save ahead of it. The
// store is opened here, after the fork, so that parent and child don't share one.
[[noreturn]] void SaveUntilKilled(const DataFolder& folder, std::atomic<int>& lastSaved) {
  engine::Log::Guard("saving", [&] {
    RecordStore store(folder);
    for (;; ++lastSaved) store.Put("userdata", SaveNumber(lastSaved + 1));
  });
  // Reached only when saving has failed. _exit skips the exit handlers that the child inherited
  // from the test program.
  _exit(1);
}

TEST(Durability, AProcessKilledWhileSavingLeavesTheOldOrTheNewSaveWhole) {
  constexpr int Kills = 200;
  const TempFolder temp;
  const DataFolder folder(temp.Path());
  LogCapture log;
  // Ordinary memory would be copied by the fork; this mapping is shared, so the parent sees the
  // child's count even after the child has been killed.
  auto& lastSaved = *new (mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                               MAP_SHARED | MAP_ANONYMOUS, -1, 0)) std::atomic<int>(0);
  std::mt19937 random(1);
  for (int round = 0; round < Kills; ++round) {
    const int before = lastSaved;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveUntilKilled(folder, lastSaved);
    // Waits for at least one finished save in this round. waitpid returns 0 while the child runs,
    // and its pid once it has ended by itself.
    while (lastSaved == before) {
      ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the saver has failed";
      std::this_thread::sleep_for(microseconds(200));
    }
    // A further 0 to 999 microseconds let the kill fall at different points of a save.
    std::this_thread::sleep_for(microseconds(random() % 1000));
    kill(child, SIGKILL);
    // Once the child is reaped, neither the counter nor the store can change any more.
    waitpid(child, nullptr, 0);

    RecordStore store(folder);
    std::map<std::string, std::string> found;
    for (const char* key : {"hash", "json", "version"}) {
      found[key] = store.Find("userdata", key).value().value.value();
    }
    // If the counter says 7, save 8 may already be complete, because the kill can fall between the
    // write and the count.
    ASSERT_TRUE(found == SaveNumber(lastSaved) || found == SaveNumber(lastSaved + 1)) << round;
  }
  EXPECT_THAT(log.Take(), testing::IsEmpty());
}

// While it lives, the system refuses to let a file grow beyond `size`.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t size) {
    getrlimit(RLIMIT_FSIZE, &_before);
    // Only the soft limit is lowered; the hard one stays, so the old value can be restored without
    // privileges.
    const rlimit limit{size, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  rlimit _before{};
  // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error instead. This initialiser runs before the constructor's body sets the
  // limit.
  void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

auto ReportsFullDisk() {
  return testing::ThrowsMessage<CloudError>(
      testing::HasSubstr("Insertion failed because the database is full"));
}

TEST(Durability, AFullDiskIsReportedAndLeavesWhatWasThere) {
  const std::string large(500'000, 'x');
  Saver phone({});
  phone.Save("old");
  phone.device->Files().Replace("cache", "old");
  {
    // The limit is 500,000 bytes. The save holds the large text twice, in "json" and in "hash",
    // and the file is 1,000,000 bytes long, so neither fits.
    const FileSizeLimit limit(large.size());
    EXPECT_THAT([&] { phone.Save(large); }, ReportsFullDisk());
    EXPECT_THROW(phone.device->Files().Replace("cache", large + large), std::system_error);
  }
  phone.device->Files().SimulateFullDisk(true);
  EXPECT_THAT([&] { phone.Save("new"); }, ReportsFullDisk());
  phone.device->Files().SimulateFullDisk(false);
  EXPECT_EQ(phone.Saved(), "old");
  EXPECT_EQ(phone.device->Files().Read("cache"), "old");
  // No half-written file may stay behind under the temporary name.
  EXPECT_FALSE(phone.device->Files().Exists("cache.new"));

  phone.Save("new");
  phone.Restart();
  EXPECT_EQ(phone.Saved(), "new");
}

TEST(Durability, TheGameStartsOnAFullDiskWithItsSaveAndGoesOnWhenThereIsRoom) {
  LogCapture log;
  Saver phone({});
  phone.Save("old");
  phone.Sync();
  phone.device.Stop();
  {
    // With a limit of 0 no file can be written, but existing ones can still be read.
    const FileSizeLimit limit(0);
    phone.Restart();
    EXPECT_EQ(phone.Saved(), "old");
    EXPECT_THAT([&] { phone.Save("new"); }, ReportsFullDisk());
    EXPECT_EQ(phone.Sync(), Saver::Events{"failure"});
    // The failure is blamed on local storage, not on the network.
    EXPECT_EQ(phone.error->kind, CloudError::Kind::DataStorage);
  }
  phone.Save("new");
  EXPECT_EQ(phone.Sync(), Saver::Events{"success"});
  phone.Restart();
  EXPECT_EQ(phone.Saved(), "new");
  EXPECT_THAT(log.Take(), testing::Each(testing::HasSubstr("the disk is full")));
}

TEST(Durability, AFirstLaunchOnAFullDiskSaysSoAndDoesNotSpoilTheNext) {
  Saver phone({});
  // A folder not used before, so the launch has to create its files on the full disk.
  phone.device.options.dataFolder = phone.device.folder / "unused";
  {
    const FileSizeLimit limit(0);
    EXPECT_THAT([&] { phone.Restart(); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("the disk is full")));
  }
  // Uses the same folder without tidying it, so whatever the failed launch left there must not get
  // in the way.
  phone.Restart();
  phone.Save("first");
  EXPECT_EQ(phone.Sync(), Saver::Events{"success"});
}

}  // namespace
}  // namespace platform
