/*
 * Checks small building blocks one at a time: references that notice the death of their target,
 * signals whose handlers misbehave, angles, JSON and pictures. For damaged JSON and pictures the
 * text of the error is checked as well as its type, since it has to lead to the file.
 */
#include <gmock/gmock.h>

#include "engine/base/ContentError.h"
#include "engine/base/Image.h"
#include "engine/base/JsonView.h"
#include "engine/base/Signal.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace testing;

TEST(Ref, TurnsFalseWithItsTargetAndThenThrows) {
  auto target = std::make_unique<Referable>();
  // Qualified because gmock has a Ref of its own and both namespaces are open here.
  const engine::Ref<Referable> ref = target.get();
  const Referable copy = *target;
  EXPECT_TRUE(ref);

  target.reset();
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_THROW(*ref, DeadRefError);
  EXPECT_TRUE(Owner(copy));
}

TEST(Signal, SurvivesHandlersThatThrowLeaveOrDestroyIt) {
  LogCapture log;
  Referable stays;
  Referable leaves;
  auto dies = std::make_unique<Referable>();
  auto signal = std::make_unique<Signal<int>>();
  std::vector<int> heard;
  signal->Subscribe(stays, [](int) { throw std::runtime_error("lame"); });
  // Drops two later subscribers and then the signal itself while Raise is still running, so -1 and
  // -2 must stay unheard and yet the last handler must get its 7. Unsubscribing comes first, as
  // the pointer is null after its reset.
  signal->Subscribe(stays, [&](int) {
    signal->Unsubscribe(leaves);
    dies.reset();
    signal.reset();
  });
  signal->Subscribe(leaves, [&](int) { heard.push_back(-1); });
  signal->Subscribe(*dies, [&](int) { heard.push_back(-2); });
  signal->Subscribe(stays, [&](int value) { heard.push_back(value); });

  signal->Raise(7);
  EXPECT_THAT(heard, ElementsAre(7));
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("lame")));
}

TEST(Math, EulerAnglesApplyZThenXThenYAndComeBack) {
  const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-2f; };
  EXPECT_TRUE(near(FromEuler({0, 90, 0}) * Axis::Forward, Axis::Right));
  EXPECT_TRUE(near(FromEuler({90, 0, 0}) * Axis::Forward, -Axis::Up));
  // Z takes Right to Up, X takes that to Forward and Y takes that to Right. The reverse order
  // would end at -Right.
  EXPECT_TRUE(near(FromEuler({90, 90, 90}) * Axis::Right, Axis::Right));
  // The numbers must come back, not just an equal rotation: 350 may not turn into -10. At X = 90,
  // where Y and Z turn about the same axis, the whole turn must be given to Y.
  for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(350, 0, 181), Vec3(90, 45, 0)}) {
    EXPECT_TRUE(near(ToEuler(FromEuler(angles)), angles)) << angles.x;
  }
  // Straight up is the hard case, as it leaves open which way is sideways.
  for (const Vec3 to : {Vec3(3, 1, -2), Axis::Up}) {
    EXPECT_TRUE(near(LookRotation(to) * Axis::Forward, glm::normalize(to)));
  }
}

TEST(JsonView, ErrorsNameTheFileAndThePlace) {
  const auto json = JsonView::Parse(R"({"horses": [{"size": [1, "x"]}]})", "barn.json");
  EXPECT_THAT([&] { json["horses"].At(0).Get<Vec2>("size"); },
              ThrowsMessage<ContentError>(StartsWith("barn.json at /horses/0/size/1: expected a")));
  EXPECT_THAT([] { JsonView::Parse("{\n]", "barn.json"); },
              ThrowsMessage<ContentError>(AllOf(StartsWith("barn.json"), HasSubstr("line 2"))));
}

TEST(Image, SurvivesPngAndRefusesWhatIsDamagedOrHuge) {
  Image image(3, 2, Color::FromBytes(10, 20, 30, 40));
  image.At(2, 1) = {1, 2, 3, 4};
  const std::string png = image.EncodePng();
  EXPECT_EQ(Image::Decode(png, "a.png"), image);
  // An opaque picture is kept without its alpha, and each row of it filtered as suits it best.
  Image opaque(37, 21);
  for (int y = 0; y < opaque.Height(); ++y) {
    for (int x = 0; x < opaque.Width(); ++x) {
      const auto noise = static_cast<uint8_t>((x * 7919 + y * 104729) % 251);
      opaque.At(x, y) = Pixel(x * 6, y % 3 ? y * 12 : noise, (x * y) & 0xff, 255);
    }
  }
  const std::string opaquePng = opaque.EncodePng();
  // Before it lie the signature of 8 bytes, the length and name of the header, its width and
  // height, 4 bytes each, and 1 byte of bit depth: 8 + 16 + 1 = 25.
  EXPECT_EQ(opaquePng[25], 2) << "the colour type, of RGB";
  EXPECT_EQ(Image::Decode(opaquePng, "b.png"), opaque);

  const auto namesTheFile = ThrowsMessage<ContentError>(StartsWith("a.png"));
  EXPECT_THAT([&] { Image::Decode(png.substr(0, 45), "a.png"); }, namesTheFile);
  EXPECT_THAT([&] { Image::Decode("text", "a.png"); }, namesTheFile);
  // The picture is 3 by 2, so a limit of 2 refuses the very bytes that were decoded above.
  EXPECT_THAT([&] { Image::Decode(png, "a.png", 2); }, namesTheFile);
}
