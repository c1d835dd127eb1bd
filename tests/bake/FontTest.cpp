/*
 * Packs a real font face, checks that it shrinks below two thirds and unpacks to the same bytes,
 * and that damaged data throws an error with the file's name.
 */
#include <gmock/gmock.h>

#include "bake/fonts/FontJobs.h"
#include "engine/base/ContentError.h"
#include "engine/base/Files.h"

using namespace testing;

namespace {

TEST(FontTest, APackedFaceUnpacksToItsOwnBytesAndADamagedOneNamesItsFile) {
  const std::string face =
      engine::ReadFile("/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf");
  const std::string packed = bake::Packed(face);
  EXPECT_LT(packed.size(), face.size() * 2 / 3);
  EXPECT_EQ(engine::Unpacked(packed, "Fonts/Face.ttf.br"), face);
  // Nothing at all, plain text, a cut-off half, and a whole face with bytes left over after it.
  for (const std::string& damaged : {std::string(), std::string("not packed"),
                                     packed.substr(0, packed.size() / 2), packed + "and more"}) {
    EXPECT_THAT([&] { engine::Unpacked(damaged, "Fonts/Face.ttf.br"); },
                ThrowsMessage<engine::ContentError>(HasSubstr("Fonts/Face.ttf.br")))
        << damaged.size();
  }
}

}  // namespace
