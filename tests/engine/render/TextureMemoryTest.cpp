#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiRoot.h"
#include "tests/engine/render/Cards.h"
#include "tests/engine/render/PictureTest.h"

namespace engine {
namespace {

// What the GPU is given of a texture, and when it is given it.
class TextureMemoryTest : public PictureTest {
 protected:
  // Draws the texture over the whole picture and answers it with the bytes that this added.
  std::pair<Image, int64_t> Drawn(const std::shared_ptr<Texture>& texture,
                                  AlphaMode alpha = AlphaMode::Opaque) {
    const int64_t before = Texture::BytesUploaded();
    const auto card = ShowCard(
        MakeCard({0, 0, 1}, Vec2(1),
                 std::make_shared<Material>(Material{.alpha = alpha, .mainTexture = texture})));
    Image seen = painter.Capture();
    const int64_t added = Texture::BytesUploaded() - before;
    card->Destroy();
    RunFrames(1);
    return {std::move(seen), added};
  }

  static int LargestDifference(const Image& a, const Image& b) {
    int largest = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) {
      const glm::ivec4 difference = glm::abs(glm::ivec4(a.Pixels()[i]) - glm::ivec4(b.Pixels()[i]));
      largest = std::max({largest, difference.r, difference.g, difference.b, difference.a});
    }
    return largest;
  }

  // Detail in every pixel, so that a copy made wrongly shows.
  static Image Pattern(int side) {
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        image.At(x, y) = Pixel((x * 7 + y * 3) % 256, (x * y) % 256, (x ^ y) % 256, 255);
      }
    }
    return image;
  }
};

// Drawn at half its size, a texture is read from its first smaller copy only, so the full size
// need not be given.
TEST_F(TextureMemoryTest, AHalvedTextureLooksTheSameWhereTheScreenShowsNoFinerDetail) {
  const auto whole = std::make_shared<Texture>(Pattern(2 * Side));
  const auto halved = std::make_shared<Texture>(Pattern(2 * Side));
  halved->SetHalvings(1);
  const auto [wholeSeen, wholeBytes] = Drawn(whole);
  const auto [halvedSeen, halvedBytes] = Drawn(halved);
  EXPECT_LE(LargestDifference(wholeSeen, halvedSeen), 1);
  EXPECT_NEAR(static_cast<double>(halvedBytes) / static_cast<double>(wholeBytes), 0.25, 0.01);
  EXPECT_EQ(halved->Size(), Int2(2 * Side));

  // A change is given afresh.
  halved->SetHalvings(0);
  EXPECT_EQ(Drawn(halved).second, wholeBytes - halvedBytes);
}

TEST_F(TextureMemoryTest, ATextureOfAlphaAloneIsDrawnWhiteWithAQuarterOfTheMemory) {
  Image coverage(Side, Side, Colors::White.WithAlpha(0));
  for (int y = 0; y < Side / 2; ++y) {
    for (int x = 0; x < Side; ++x) coverage.At(x, y).a = static_cast<uint8_t>(x);
  }
  const auto colored = std::make_shared<Texture>(coverage);
  const auto alpha = std::make_shared<Texture>(coverage);
  const int64_t heldBefore = Texture::BytesHeld();
  alpha->KeepAlphaOnly();
  EXPECT_EQ(Texture::BytesHeld() - heldBefore, -3 * Side * Side);

  const auto [coloredSeen, coloredBytes] = Drawn(colored, AlphaMode::Blend);
  const auto [alphaSeen, alphaBytes] = Drawn(alpha, AlphaMode::Blend);
  EXPECT_EQ(LargestDifference(coloredSeen, alphaSeen), 0);
  EXPECT_NEAR(static_cast<double>(alphaBytes) / static_cast<double>(coloredBytes), 0.25, 0.001);
  EXPECT_EQ(alpha->Pixels(), coverage);

  // A patch is given to the GPU as well.
  const Image patch(Side / 2, Side / 2, Colors::White);
  coverage.Paste(patch, {0, Side / 2});
  colored->Paste(patch, {0, Side / 2});
  alpha->Paste(patch, {0, Side / 2});
  EXPECT_EQ(LargestDifference(Drawn(colored, AlphaMode::Blend).first,
                              Drawn(alpha, AlphaMode::Blend).first),
            0);
  EXPECT_EQ(alpha->Pixels(), coverage);
  EXPECT_THROW(alpha->Paste(patch, {Side, 0}), std::out_of_range);
}

// The glyphs' texture grows by clearing itself to a larger size, which must not pass through a
// picture of four channels: four times the memory, for a moment.
TEST_F(TextureMemoryTest, ATextureClearedToAlphaHoldsOneBytePerPixelAndDrawsNothing) {
  const auto cleared = std::make_shared<Texture>(Pattern(Side / 4));
  const int64_t heldBefore = Texture::BytesHeld();
  cleared->ClearToAlpha(Int2(Side));
  EXPECT_EQ(Texture::BytesHeld() - heldBefore, Side * Side - 4 * (Side / 4) * (Side / 4));
  EXPECT_EQ(cleared->Size(), Int2(Side));

  const auto blank = std::make_shared<Texture>(Image(Side, Side, Colors::White.WithAlpha(0)));
  blank->KeepAlphaOnly();
  const auto [blankSeen, blankBytes] = Drawn(blank, AlphaMode::Blend);
  const auto [clearedSeen, clearedBytes] = Drawn(cleared, AlphaMode::Blend);
  EXPECT_EQ(LargestDifference(blankSeen, clearedSeen), 0);
  EXPECT_EQ(clearedBytes, blankBytes);

  // Patches land in it as in any texture of alpha alone.
  const Image patch(Side / 2, Side / 2, Colors::White);
  blank->Paste(patch, {Side / 4, Side / 4});
  cleared->Paste(patch, {Side / 4, Side / 4});
  EXPECT_EQ(LargestDifference(Drawn(blank, AlphaMode::Blend).first,
                              Drawn(cleared, AlphaMode::Blend).first),
            0);
  EXPECT_EQ(cleared->Pixels(), blank->Pixels());
}

// A picture from the content is unpacked when it is first drawn, and what the GPU was given is
// taken back when it has not been drawn for a while; it is read again when next drawn.
TEST_F(TextureMemoryTest, ATextureFromAFileIsUnpackedWhenDrawnAndGivenBackWhenIdle) {
  constexpr std::string_view File = "HorseTextures/Caps/Cap_Japan.png";
  const auto timesRead = [&] { return std::ranges::count(Assets::RecentFiles(), File); };
  const auto texture = Assets::Get<Texture>("HorseTextures/Caps/Cap_Japan");
  EXPECT_FALSE(texture->HoldsPixels());
  EXPECT_GT(texture->Size().x, 0);
  const auto [first, bytes] = Drawn(texture);
  EXPECT_EQ(timesRead(), 1);
  EXPECT_GT(bytes, 0);

  // Drawn in the last frame, it is kept.
  Texture::ReleaseUndrawnSince(Time::Frame() - 1);
  EXPECT_EQ(Drawn(texture).second, 0);
  const int64_t uploaded = Texture::BytesUploaded();
  const int64_t released = Texture::ReleaseUndrawnSince(Time::Frame() + 1);
  EXPECT_GE(released, bytes);
  EXPECT_EQ(Texture::BytesUploaded(), uploaded - released);
  EXPECT_EQ(timesRead(), 1);
  const auto [again, bytesAgain] = Drawn(texture);
  EXPECT_EQ(again, first);
  EXPECT_EQ(bytesAgain, bytes);
  EXPECT_EQ(timesRead(), 2);

  // One that holds pixels of its own gives its copy back as well, and the GPU is given them again.
  const auto made = std::make_shared<Texture>(Pattern(4));
  const auto [madeSeen, madeBytes] = Drawn(made);
  EXPECT_GT(madeBytes, 0);
  EXPECT_GE(Texture::ReleaseUndrawnSince(Time::Frame() + 1), madeBytes);
  EXPECT_TRUE(made->HoldsPixels());
  const auto [madeAgain, madeBytesAgain] = Drawn(made);
  EXPECT_EQ(madeAgain, madeSeen);
  EXPECT_EQ(madeBytesAgain, madeBytes);
  EXPECT_EQ(timesRead(), 2);
}

// A picture drawn smaller than its own size is given to the GPU in the detail that the sampling
// would read anyway: halved while two of its pixels or more fall on one, and without smaller
// copies when it is drawn nearly at its size. The least size asked counts.
TEST_F(TextureMemoryTest, APictureShownSmallIsGivenOnlyTheDetailThatShows) {
  const auto whole = std::make_shared<Texture>(Pattern(4 * Side));
  const auto shown = std::make_shared<Texture>(Pattern(4 * Side));
  shown->ShowAtDensity(4);
  shown->ShowAtDensity(8);
  const auto [wholeSeen, wholeBytes] = Drawn(whole);
  const auto [shownSeen, shownBytes] = Drawn(shown);
  // Each halving rounds once.
  EXPECT_LE(LargestDifference(wholeSeen, shownSeen), 2);
  EXPECT_EQ(shownBytes, int64_t{Side} * Side * 4);
  EXPECT_LT(shownBytes * 16, wholeBytes);

  const auto nearlyWhole = std::make_shared<Texture>(Pattern(Side + Side / 4));
  const auto nearly = std::make_shared<Texture>(Pattern(Side + Side / 4));
  nearly->ShowAtDensity(1.25f);
  const auto [nearlyWholeSeen, nearlyWholeBytes] = Drawn(nearlyWhole);
  const auto [nearlySeen, nearlyBytes] = Drawn(nearly);
  EXPECT_EQ(LargestDifference(nearlyWholeSeen, nearlySeen), 0);
  EXPECT_EQ(nearlyBytes + nearlyBytes / 3, nearlyWholeBytes);
}

// A download keeps its packed bytes alone once the GPU has it, and unpacks them again after the
// GPU gave its copy back.
TEST_F(TextureMemoryTest, APictureKeptPackedHoldsNoPixelsOnceDrawnAndDrawsTheSameAgain) {
  const Image pattern = Pattern(Side);
  const auto packed = Texture::KeepingPacked(pattern.EncodePng(), "download");
  ASSERT_TRUE(packed);
  EXPECT_EQ(packed->Size(), Int2(Side));
  const auto [first, bytes] = Drawn(packed);
  EXPECT_FALSE(packed->HoldsPixels());
  EXPECT_GE(Texture::ReleaseUndrawnSince(Time::Frame() + 1), bytes);
  EXPECT_EQ(Drawn(packed).first, first);
  EXPECT_EQ(packed->Pixels(), pattern);

  EXPECT_FALSE(Texture::KeepingPacked("not a picture"));
  EXPECT_FALSE(Texture::KeepingPacked(pattern.EncodePng(), {}, Side - 1));
}

// An atlas that sprites showed gives back the GPU's copy once none shows it and it has stood idle;
// one that a sprite still shows, and a texture that no sprite ever showed, keep theirs.
TEST_F(TextureMemoryTest, AnAtlasThatNoSpriteShowsAnyMoreGivesBackTheGpusCopyOnceIdle) {
  const auto given = [this](const std::shared_ptr<Texture>& texture) {
    const int64_t before = Texture::BytesUploaded();
    texture->ReleaseGpuCopy();
    const int64_t bytes = before - Texture::BytesUploaded();
    Drawn(texture);
    return bytes;
  };
  const auto gone = Assets::Get<Texture>("HorseTextures/Caps/Cap_Japan");
  const auto shown = Assets::Get<Texture>(SpriteAtlas::HalvedFile("Flags", 1));
  const auto material = std::make_shared<Texture>(Pattern(4));
  for (const auto& texture : {gone, shown, material}) Drawn(texture);
  gone->CountShowing(1);
  shown->CountShowing(2);
  gone->CountShowing(-1);
  shown->CountShowing(-1);

  // Drawn a moment ago, it is kept.
  Texture::ReleaseUnshown();
  EXPECT_GT(given(gone), 0);
  RunFrames(Texture::IdleFrames + 1);
  const int64_t uploaded = Texture::BytesUploaded();
  Texture::ReleaseUnshown();
  EXPECT_LT(Texture::BytesUploaded(), uploaded);
  EXPECT_EQ(given(gone), 0);
  EXPECT_GT(given(shown), 0);
  EXPECT_GT(given(material), 0);
}

// A mesh read from a file keeps nothing but its bounds once the GPU has it, and still draws; one
// with morph targets keeps its vertices, which its morphed copies are made from.
TEST_F(TextureMemoryTest, AMeshThatLetsGoOfItsVerticesDrawsTheSameFromTheGpusCopy) {
  const auto kept = MakeCard({0, 0, 1}, Vec2(0.5f), std::make_shared<Material>());
  const auto letGo = MakeCard({0, 0, 1}, Vec2(0.5f), std::make_shared<Material>());
  letGo.mesh->LetGoOnceUploaded();
  const int64_t heldBefore = Mesh::BytesHeld();
  const auto draw = [&](const MeshPart& card) {
    const auto object = ShowCard(card);
    Image seen = painter.Capture();
    object->Destroy();
    RunFrames(1);
    return seen;
  };
  const Image keptSeen = draw(kept);
  EXPECT_EQ(draw(letGo), keptSeen);
  EXPECT_TRUE(letGo.mesh->GetGeometry().vertices.empty());
  EXPECT_LT(Mesh::BytesHeld(), heldBefore);
  EXPECT_EQ(letGo.mesh->GetBounds().min, kept.mesh->GetBounds().min);
  EXPECT_EQ(draw(letGo), keptSeen);

  Geometry shaped = kept.mesh->GetGeometry();
  shaped.morphs.push_back({std::vector<Vec3>(shaped.vertices.size(), Axis::Up), {}});
  const auto morphing = std::make_shared<Mesh>(shaped);
  morphing->LetGoOnceUploaded();
  draw({morphing, kept.material});
  EXPECT_EQ(morphing->GetGeometry().vertices.size(), shaped.vertices.size());
  EXPECT_EQ(morphing->Morphed(Vec4(1, 0, 0, 0))->GetBounds().min.y,
            kept.mesh->GetBounds().min.y + 1);
}

// Flags are loaded by the size at which each is drawn, other sprites by the screen alone.
TEST_F(TextureMemoryTest, AnAtlasLoadedByDrawnSizeGivesASmallSpriteItsHalvedCopy) {
  // A unit of the flags' atlas is a pixel of this screen, at its own size.
  const SpriteFrame flag{
      .atlas = "Flags", .density = UiRoot::PixelsPerUnit(), .isByDrawnSize = true};
  SpriteFrame other = flag;
  other.isByDrawnSize = false;
  const auto whole = Assets::Get<Texture>("Atlases/Flags");
  const auto halved = Assets::Get<Texture>(SpriteAtlas::HalvedFile("Flags", 1));
  EXPECT_EQ(flag.GetTexture(1), whole);
  EXPECT_EQ(flag.GetTexture(0.75f), whole);
  EXPECT_EQ(flag.GetTexture(0.6f), halved);
  EXPECT_EQ(flag.GetTexture(0), whole);
  EXPECT_EQ(other.GetTexture(0.6f), whole);
}

TEST(SpriteAtlasHalvings, FollowTheCopyThatASpriteAtItsOwnSizeIsDrawnFrom) {
  struct Case {
    float pixelsPerUnit, density;
    int halvings;
  };
  for (const auto [pixelsPerUnit, density, halvings] : {
           Case{1, 2, 1},        // The design's size: a unit is a pixel.
           Case{1, 1.5f, 1},     // Read from the first smaller copy already.
           Case{1, 1.25f, 0},    // Read from the whole.
           Case{0.9f, 2, 1},     // 1024 x 768
           Case{1.6875f, 2, 0},  // 2340 x 1080
           Case{0.5f, 2, 2},
           Case{0.25f, 4, SpriteAtlas::SmallerCopies - 1},
           Case{2, 1, 0},
           Case{0, 2, 0},
       }) {
    EXPECT_EQ(SpriteAtlas::HalvingsAt(pixelsPerUnit, density), halvings)
        << pixelsPerUnit << " pixels to the unit, " << density << " in the atlas";
  }
}

}  // namespace
}  // namespace engine
