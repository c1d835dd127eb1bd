/*
 * Runs the device-facing helpers against a simulated device and looks at what reached it: opened
 * addresses and files, the clipboard, settings and stored files. Changes to device.options are
 * followed by a Restart before they are read. A simulated full disk shows how sharing and the
 * blocked-name list behave when a write fails.
 */
#include "engine/base/Files.h"
#include "engine/scene/Screen.h"
#include "game/foundation/device/WDNativeUtils.h"
#include "game/foundation/device/WDProfanityFilter.h"
#include "game/foundation/device/WDScreenshotMaker.h"
#include "tests/support/PlatformTest.h"

using namespace testing;
using namespace WDProfanityFilter;

namespace {

class DeviceServices : public PlatformTest {
 protected:
  static engine::Ref<WDNativeUtils> MakeUtils() {
    return Object::Create("Utils")->Add<WDNativeUtils>();
  }
};

// A locale without a country, such as "fr", falls back to US. The override is read at the time of
// the call, so the existing instance returns it, in the case it was stored.
TEST_F(DeviceServices, TheRegionIsTheChosenOneOrTheDevicesOrTheUs) {
  for (const auto& [locale, region] : {std::pair{"fr_CA", "CA"}, {"fr", "US"}}) {
    device.options.locale = locale;
    device.Restart();
    EXPECT_EQ(MakeUtils()->GetLocaleInfo().Region, region);
  }
  device->Settings().SetString("CountryCodeOverride", "jp");
  EXPECT_EQ(WDNativeUtils::Instance->GetLocaleInfo().Region, "jp");
}

// The text without an address opens nothing. In the body '+', '&', '=' and the line break are
// escaped, so "&bcc=x" stays text.
TEST_F(DeviceServices, AnEmailsTextCannotAddHeaders) {
  MakeUtils()->Email("No address", "is set");
  MakeUtils()->Email("help@example.org", "Two words", "1+1&bcc=x\n");
  EXPECT_THAT(device->Device().Opened(),
              ElementsAre("mailto:help@example.org?subject=Two%20words&body=1%2B1%26bcc%3Dx%0A"));
}

TEST_F(DeviceServices, AScreenshotIsSharedAsAFileUnlessTheDiskIsFull) {
  const auto utils = MakeUtils();
  const auto maker = Object::Create("Maker")->Add<WDScreenshotMaker>();
  const auto share = [&](auto picture) { utils->ShareMedia("Look!", picture); };
  maker->GetScreenshot(utils, share);
  // The temporary owner is gone when the picture is ready, so this request shares nothing and just
  // one file is opened.
  maker->GetScreenshot(Referable(), share);
  RunFrames(3);
  EXPECT_THAT(device->Device().Opened(), IsEmpty());
  RunFrames(1);
  const auto opened = device->Device().Opened();
  ASSERT_THAT(opened, SizeIs(1));
  EXPECT_EQ(Image::Decode(ReadFile(opened[0]), "shared").Size(), Screen::Size());
  EXPECT_EQ(device->Device().Clipboard(), "Look!");

  device->Files().SimulateFullDisk(true);
  share(std::make_shared<Image>(1, 1));
  EXPECT_THAT(device->Device().Opened(), SizeIs(1));
  EXPECT_THAT(log.Take(), Not(IsEmpty()));
}

// The first character stays and each further one becomes a star, counted in characters and not
// bytes: "馬鹿" has six bytes but gives one star. The line break in "a\nb" must not split the name
// into two entries of the stored list.
TEST_F(DeviceServices, ABlockedNameIsOneEntryAndIsCensoredByItsCharacters) {
  const std::string builtIn = GetLocalListOfProfaneWords().at(0);
  for (const auto& [name, censored] : {std::pair{"Bob", "B**"},
                                       {"X", "X"},
                                       {"Éowyn", "É****"},
                                       {"馬鹿", "馬*"},
                                       {"a\nb", "a**"}}) {
    EXPECT_EQ(GetCensoredWord(name), name);
    EXPECT_EQ(AddWordToProfaneDictionary(name), censored);
    EXPECT_TRUE(IsWordProfane(name));
    EXPECT_EQ(GetCensoredWord(name), censored);
    EXPECT_THAT(GetLocalListOfProfaneWords(), SizeIs(2));
    RemoveWordFromProfaneDictionary(name);
    EXPECT_EQ(device->Files().Read("eyeswideshut"), builtIn + "\n");
  }
  // The built-in entry cannot be removed.
  RemoveWordFromProfaneDictionary(builtIn);
  EXPECT_TRUE(IsWordProfane(builtIn));
  EXPECT_EQ(GetCensoredWord("فارس"), "فارس") << "the label shapes it";
}

TEST_F(DeviceServices, AFailedWriteKeepsTheBlockedNames) {
  AddWordToProfaneDictionary("Bob");
  device->Files().SimulateFullDisk(true);
  EXPECT_THROW(AddWordToProfaneDictionary("Eve"), std::system_error);
  // The earlier name is still blocked after the failed write, and case does not matter.
  EXPECT_TRUE(IsWordProfane("BOB"));
}

}  // namespace
