/*
 * Checks coats in two ways. The first tests build one from JSON layers on a small made-up anatomy
 * and sample its colours at points; the later ones read the baked horse textures and compare their
 * sizes, contents and names. Those need a finished bake.
 */
#include <gmock/gmock.h>

#include "bake/coats/Coat.h"
#include "engine/base/ContentError.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "tests/support/Folders.h"

using namespace bake::coats;
using namespace engine;

namespace {

// A square metre with upright stripes, whose left half is a region.
class CoatTest : public testing::Test {
 protected:
  Coat Make(const std::string& layers) const {
    return {JsonView::Parse(R"({"base": "#000000", "layers": [)" + layers + "]}", "coat.json"),
            workshop};
  }

  // Counts the changes from dark to white at about 500 points between the two ends. A line that
  // starts on white counts that run too, since wasWhite begins as false. Stripes much narrower
  // than a step of 0.002 could be missed.
  static int WhiteRuns(const Coat& coat, Vec2 from, Vec2 to) {
    int runs = 0;
    bool wasWhite = false;
    for (float t = 0; t < 1; t += 0.002f) {
      const bool isWhite = coat.At(Lerp(from, to, t)).r > 0.5f;
      runs += !std::exchange(wasWhite, isWhite) && isWhite;
    }
    return runs;
  }

  Workshop workshop{Anatomy(JsonView::Parse(R"({"grain": [[0, 0, 90, 1]], "regions": {
                              "left": {"feather": 0.01, "capsules": [[[0, 0], [0, 1], 0.5]]}}})",
                                            "anatomy.json"),
                            {{0, 0}, {1, 1}}),
                    JsonView::Parse(R"({"red": [{"color": "#FF0000"}]})", "layers.json")};
};

TEST_F(CoatTest, LayersLieOverEachOtherWithinTheirRegions) {
  const Coat coat = Make(R"("red", {"tone": [0.5, 0.5], "in": "left"},
                            {"color": "#0000FF", "cover": 1, "bias": {"left": -1}})");
  // On the left the tone halves the red from 1 to 0.5, and the bias of -1 takes the blue's cover
  // of 1 down to nothing. On the right the tone does not apply and the blue hides the red.
  EXPECT_EQ(coat.At({0.2f, 0.5f}), (Color{0.5f, 0, 0}));
  EXPECT_EQ(coat.At({0.8f, 0.5f}), (Color{0, 0, 1}));
}

TEST_F(CoatTest, StripesFollowTheGrainUnbrokenAtTheirSpacing) {
  const Coat coat =
      Make(R"({"pattern": "stripes", "size": 0.1, "cover": 0.5, "color": "#FFFFFF"})");
  // One metre at a spacing of 0.1 holds ten stripes; the edges may cut one more or less.
  EXPECT_NEAR(WhiteRuns(coat, {0, 0.5f}, {1, 0.5f}), 10, 1);
  // Going along a stripe meets one white run, or none between stripes. A second run would mean a
  // break.
  for (const float x : {0.2f, 0.43f, 0.66f}) EXPECT_LE(WhiteRuns(coat, {x, 0}, {x, 1}), 1);
}

TEST_F(CoatTest, AMistakeNamesItsFile) {
  // Each layer has one mistake: an unknown pattern, an unknown region, a size of zero, a misspelt
  // key and an unknown motif.
  for (const char* layer :
       {R"({"pattern": "tartan"})", R"({"in": "wings"})", R"({"size": 0})",
        R"({"colour": "#FFFFFF"})", R"({"pattern": "motifs", "motifs": ["Moon"]})"}) {
    EXPECT_THAT([&] { Make(layer); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("coat.json")))
        << layer;
  }
}

const std::filesystem::path Textures = BakedFolder() / "HorseTextures";

Image Baked(const std::filesystem::path& file) {
  return Image::Decode(ReadFile(file), file.string());
}

TEST(HorseTexturesTest, EveryCoatIsDifferentAndOfOneSizeSoThatAnyTwoBlend) {
  const Int2 size = Baked(BakedFolder() / "placeholdertexture.jpg").Size();
  std::set<std::string> pictures;
  for (const char* folder : {"Horse", "Horse_Hybrid"}) {
    for (const std::string& file : ListFiles(Textures / folder)) {
      EXPECT_EQ(Baked(Textures / folder / file).Size(), size) << file;
      // The set holds whole files, so two identical ones count once and the total falls short of
      // 61.
      pictures.insert(ReadFile(Textures / folder / file));
    }
  }
  EXPECT_EQ(pictures.size(), 21 + 8 + 32);
}

TEST(HorseTexturesTest, EveryPatternedCoatHasItsSpritesAndEverySilkItsCap) {
  const std::string atlas = ReadFile(BakedFolder() / "Atlases/UIHorseTextures.json");
  for (const std::filesystem::path file : ListFiles(Textures / "Horse_Hybrid")) {
    // The quotes on both sides demand the full name, so a longer name that merely contains it does
    // not match.
    for (const char* prefix : {"\"", "\"icon_"}) {
      EXPECT_NE(atlas.find(prefix + file.stem().string() + '"'), atlas.npos) << prefix << file;
    }
  }
  std::vector<std::string> caps = ListFiles(Textures / "Shirt");
  for (std::string& file : caps) file = ReplaceAll(file, "Shirt_", "Cap_");
  // The count keeps two empty folders from passing as equal. The comparison after it demands a cap
  // for every shirt and no cap besides.
  EXPECT_EQ(caps.size(), 8 + 10);
  EXPECT_EQ(caps, ListFiles(Textures / "Caps"));
}

}  // namespace
