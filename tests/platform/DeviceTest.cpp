/*
 * Checks what a device offers the game: settings, the data folder, secrets, opening and sharing,
 * and locales. The DeviceTest cases change something on a test device, often restart it, and
 * compare what can be read back, taking the expected messages out of the log. The Opener cases use
 * a real DesktopDevice and put a script named xdg-open on the path, which writes down how it was
 * called.
 */
#include <thread>

#include <SDL.h>

#include "platform/desktop/SystemLocale.h"
#include "tests/support/PlatformTest.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

// Sets a variable of the environment for as long as it lives.
class Variable {
 public:
  // Keeps the pointer to the name and not a copy, so the name must outlive this object; the
  // callers pass literals.
  Variable(const char* name, const std::string& value) : _name(name) {
    if (const char* before = getenv(name)) _before = before;
    setenv(name, value.c_str(), 1);
  }
  // A variable that was not set before is removed again, which is not the same as leaving it
  // empty.
  ~Variable() { _before ? setenv(_name, _before->c_str(), 1) : unsetenv(_name); }

 private:
  const char* _name;
  std::optional<std::string> _before;
};

using DeviceTest = PlatformTest;

TEST_F(DeviceTest, SettingsReachTheDiskWithinAFrameAndOutliveARestart) {
  device->Settings().SetInt("tip", -3);
  device->Settings().SetString("name", "Zoë");
  device->Settings().SetInt("gone", 1);
  RunFrames(1);
  EXPECT_THAT(device->Files().Read("settings.json").value(), HasSubstr("Zoë"));

  // No frame runs between the deletion and the restart, so stopping the device must store pending
  // changes too.
  device->Settings().Delete("gone");
  device.Restart();
  EXPECT_EQ(device->Settings().GetInt("tip"), -3);
  EXPECT_EQ(device->Settings().GetString("name"), "Zoë");
  // A setting of another type reads as the given default.
  EXPECT_EQ(device->Settings().GetInt("name", 7), 7);
  EXPECT_FALSE(device->Settings().Has("gone"));
}

// Lists of ids that other parts keep until the backend has heard of them.
TEST_F(DeviceTest, ASetOfTextsOutlivesARestartAndADamagedOneReadsEmpty) {
  device->Settings().SetStringSet("ids", {"b", "a"});
  device.Restart();
  EXPECT_EQ(device->Settings().GetStringSet("ids"), (std::set<std::string>{"a", "b"}));
  // Storing an empty set removes the key altogether.
  device->Settings().SetStringSet("ids", {});
  EXPECT_FALSE(device->Settings().Has("ids"));

  // An array of numbers, an object and an array that is cut off. Each reads as empty and logs one
  // message that names the key.
  for (const char* damaged : {"[1]", "{\"a\": 1}", "[\"a\""}) {
    device->Settings().SetString("ids", damaged);
    EXPECT_TRUE(device->Settings().GetStringSet("ids").empty());
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("ids")));
  }
}

TEST_F(DeviceTest, DamagedSettingsAreSetAside) {
  int number = 0;
  // JSON that is cut off, an empty file, a number of 2 to the power of 32, which is too large for
  // a 32-bit int, and a value of an unsupported type.
  for (const char* damaged : {R"({"tip": 1)", "", R"({"tip": 4294967296})", R"({"tip": []})"}) {
    device->Files().Replace("settings.json", damaged);
    device.Restart();
    EXPECT_FALSE(device->Settings().Has("tip"));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("set aside")));
    // The number rises from 1 to 4, so a damaged file doesn't overwrite those set aside before it,
    // and its contents are kept unchanged.
    EXPECT_EQ(device->Files().Read(fmt::format("settings.json.damaged-{}", ++number)), damaged);
  }
}

TEST_F(DeviceTest, SettingsThatMetAFullDiskAreStoredLater) {
  device->Files().SimulateFullDisk(true);
  device->Settings().SetInt("tip", 2);
  // Three frames pass on the full disk, but just one message is expected, not one per frame.
  RunFrames(3);
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("No space")));
  // The value is not set again; it has to stay pending until it can be written.
  device->Files().SimulateFullDisk(false);
  device.Restart();
  EXPECT_EQ(device->Settings().GetInt("tip"), 2);
}

TEST_F(DeviceTest, TheDataFolderIsOneGamesAndNoNameLeavesIt) {
  // The fixture's device still holds this folder, so a second platform with the same options is
  // refused.
  EXPECT_THROW(DesktopPlatform{device.options}, FolderInUseError);
  EXPECT_THROW(device->Files().Replace("../outside", "x"), std::system_error);

  // With no folder in the options, the device uses one under XDG_DATA_HOME. The variable must be
  // set before the restart that reads it.
  const Variable dataHome("XDG_DATA_HOME", device.folder / "home");
  device.options.dataFolder.clear();
  device.Restart();
  EXPECT_EQ(device->Files().Path(), fs::canonical(device.folder / "home/stallory"));
}

TEST_F(DeviceTest, WithoutAKeyringSecretsAreInAFileForTheOwnerAlone) {
  device->Secrets().Set("token", "s3cret");
  device->Secrets().Set("gone", "x");
  device->Secrets().Delete("gone");
  device.Restart();
  EXPECT_EQ(device->Secrets().Get("token"), "s3cret");
  EXPECT_FALSE(device->Secrets().Get("gone"));
  // Compared for equality, so a single permission for the group or others would fail the test.
  EXPECT_EQ(fs::status(device->Files().PathOf("secrets.json")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  // The JSON is cut off inside the secret, so a parser's message that quotes its input would leak
  // it into the log.
  device->Files().Replace("secrets.json", R"({"token": "s3cret)");
  EXPECT_FALSE(device->Secrets().Get("token"));
  EXPECT_THAT(log.Take(), ElementsAre(testing::Not(HasSubstr("s3cret"))));
}

TEST_F(DeviceTest, OpensOnlyWebAndMailAddresses) {
  // A file address, a bare path, something that looks like an option, another scheme, and a mail
  // address with a line break in it.
  for (const char* url :
       {"file:///etc/passwd", "/bin/sh", "--help", "ftp://a.test/", "mailto:a\nb"}) {
    EXPECT_FALSE(device->Device().OpenUrl(url)) << url;
    EXPECT_EQ(log.Take().size(), 1);
  }
  EXPECT_FALSE(device->Device().OpenUrl(""));
  EXPECT_TRUE(device->Device().OpenUrl("mailto:a@b.test?subject=c%20d"));
  device->Device().Share("/pictures/a.png", "Look!");
  EXPECT_THAT(device->Device().Opened(),
              ElementsAre("mailto:a@b.test?subject=c%20d", "/pictures/a.png"));
  EXPECT_EQ(device->Device().Clipboard(), "Look!");
}

// A real device, with a script on the path in place of the system's opener.
class Opener : public testing::Test {
 protected:
  Opener() {
    // The script writes to another file and renames it when complete, so Heard never reads half a
    // line. It calls mv by its full path because PATH holds nothing but this folder.
    folder.Write("xdg-open", R"(#!/bin/sh
                                echo "$# $1" > "$0.part" && /bin/mv "$0.part" "$0.heard")");
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);
  }

  // The number of its arguments, and the first.
  std::string Heard() const {
    // The opener runs as a process of its own, so its file may appear late; the wait ends after
    // about 10 seconds.
    for (int i = 0; i < 1000 && !fs::exists(folder / "xdg-open.heard"); ++i) {
      std::this_thread::sleep_for(10ms);
    }
    return engine::ReadFile(folder / "xdg-open.heard");
  }

  // The order counts: PATH is built from the folder, and is restored before the folder goes.
  const TempFolder folder;
  const Variable path{"PATH", folder.Path()};
  DesktopDevice device{{}};
};

TEST_F(Opener, GetsAnAddressWithoutAShell) {
  // A shell would run $(id) and split the address at & and ;. The script must receive it unchanged
  // as one argument.
  const std::string url = "https://a.test/?a=$(id)&b='c';d";
  ASSERT_TRUE(device.OpenUrl(url));
  EXPECT_EQ(Heard(), "1 " + url + "\n");

  LogCapture log;
  fs::remove(folder / "xdg-open");
  EXPECT_FALSE(device.OpenUrl(url));
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("cannot be started")));
}

TEST_F(Opener, GetsASharedPictureWhileItsTextGoesToTheClipboard) {
  // SDL's dummy driver provides a clipboard without a screen.
  const Variable driver("SDL_VIDEODRIVER", "dummy");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  device.Share("-my horse.png", "Éclair won!");
  // The text is a copy that the caller must free with SDL_free, and it has to be fetched before
  // SDL_Quit.
  const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
  SDL_Quit();
  EXPECT_STREQ(clipboard.get(), "Éclair won!");
  // The relative name would look like an option to the opener, so it is passed as a full path; its
  // space doesn't split the argument.
  EXPECT_EQ(Heard(), "1 " + (fs::current_path() / "-my horse.png\n").string());
}

TEST(DesktopDevice, DescribesLocales) {
  EXPECT_THAT(DescribeLocale("fr_FR.UTF-8@euro"),
              FieldsAre("fr_FR", "fr", "French", "Latn", "FR", "EUR", "€"));
  // "C" names no language or country, so the result falls back to English and dollars with an
  // empty country.
  EXPECT_THAT(DescribeLocale("C.UTF-8"), FieldsAre("en", "en", "English", "Latn", "", "USD", "$"));
  EXPECT_EQ(DescribeLocale("zh_TW").script, "Hant");
}

}  // namespace
}  // namespace platform
