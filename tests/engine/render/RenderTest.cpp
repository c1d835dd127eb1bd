/*
 * Shows coloured cards to a camera and checks single pixels, the covered area or the number of
 * draw calls. Seen paints a new picture each time it is asked, so a change to a card, a camera or
 * the settings counts from the next call on. Later tests load textures and models from the
 * content, to see what is kept in memory, what copies share and how damage is reported.
 */
#include "engine/assets/Assets.h"
#include "engine/base/ContentError.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"
#include "tests/engine/render/Cards.h"
#include "tests/engine/render/PictureTest.h"

namespace engine {
namespace {

class RenderTest : public PictureTest {
 protected:
  static Ref<Object> Show(Vec3 centre, Color color, AlphaMode alpha = AlphaMode::Opaque) {
    return ShowCard(MakeCard(centre, Vec2(1),
                             std::make_shared<Material>(Material{.alpha = alpha, .color = color})));
  }

  Color Seen(Vec3 point) {
    const Vec3 spot = camera->WorldToViewport(point);
    return Color::FromPixel(painter.Capture().At(spot.x * Side, (1 - spot.y) * Side));
  }

  // The base class makes the camera in its constructor, which runs before this initialiser.
  Ref<Camera> camera = FindComponent<Camera>();
};

TEST_F(RenderTest, ACameraDrawsOnlyFrontsThatAreInViewAndOnItsLayers) {
  // The mirroring moves this card to x from -4 to -2, which at z = 4 ends at -0.5 in the picture.
  // The scale is negative, yet its front must still count as a front.
  Show({3, 0, 4}, Colors::White)->SetLocalScale({-1, 1, 1});
  Show({0, 0, -4}, Colors::White);
  Show({40, 0, 4}, Colors::White);
  Show({0, 0, -4}, Colors::White)->SetLocalEuler({0, 0, 90});
  Show({0, 2, 4}, Colors::White)->SetLayer(3);
  const auto turnedAway = Show({0, 0, -4}, Colors::White);
  // Turned about the origin, it comes to stand at z = 4 with its back to the camera. It is in view
  // and costs the second draw call but shows nothing, or the right edge would be at 0.25.
  turnedAway->SetLocalEuler({0, 180, 0});
  // A mask, so 1 means layer 0 alone. It leaves out the card on layer 3, which would raise the top
  // edge to 0.75.
  camera->layers = {1};

  EXPECT_NEAR(Coverage().max.x, -0.5f, 0.02f);
  EXPECT_NEAR(Coverage().max.y, 0.25f, 0.02f);
  EXPECT_EQ(RenderStats::Current().drawCalls, 2);
}

TEST_F(RenderTest, ACameraThatALaterOneCoversCostsNothing) {
  Show({0, 0, 4}, Colors::White);
  // The copy sees the same and paints over it all, so drawing for the first camera as well would
  // make two calls.
  Instantiate(camera)->Get<Camera>()->order = camera->order + 1;
  painter.PaintOffscreen();
  EXPECT_EQ(RenderStats::Current().drawCalls, 1);
}

TEST_F(RenderTest, WhatIsSeeThroughIsLaidOnFromFarToNearAndALaterCameraOverAll) {
  Show({0, 0, 2}, {1, 0, 0, 0.5f}, AlphaMode::Blend);
  Show({0, 0, 3}, {0, 1, 0, 0.5f}, AlphaMode::Blend);
  Show({0, 0, 4}, {0, 0, 1});
  Show({0, 0, 5}, Colors::White, AlphaMode::Blend)->SetLayer(1);
  const Color mixed = Seen(Axis::Forward);
  // Blue under half green gives (0, 0.5, 0.5), and half red over that (0.5, 0.25, 0.25). From near
  // to far it would be (0.25, 0.5, 0.25).
  EXPECT_LT(glm::distance(Vec3(mixed.ToVec4()), Vec3(0.5f, 0.25f, 0.25f)), 0.02f);

  const auto overlay = Make(R"({"Camera": {"order": 1, "layers": [1], "clear": "nothing"}})");
  // The white card lies behind the blue one and yet shows, so the depths left by the first camera
  // must not hold back the second.
  EXPECT_EQ(Seen(Axis::Forward), Colors::White);
  overlay->Get<Camera>()->order = -1;
  EXPECT_EQ(Seen(Axis::Forward), mixed);
}

TEST_F(RenderTest, ShadowsFallAwayFromTheSunDarkenOnceAndEndAtTheirDistance) {
  camera->GetObject().SetPosition({0, 10, 0});
  camera->GetObject().SetEuler({90, 0, 0});
  Make(R"({"rotation": [45, 90, 0], "Light": {}})");
  const MeshPart floor = MakeCard(Vec3(0), Vec2(9), std::make_shared<Material>());
  ShowCard(floor)->SetEuler({90, 0, 0});
  // The light falls at 45 degrees towards +x, so a shadow lands as far along as its caster is
  // high: from 2 to 4 for the first and from 3 to 5 for the second. At 2.5 there is one shadow and
  // at 3.5 there are two, which must look the same.
  for (const float height : {3.f, 4.f}) {
    const auto caster = Object::Create("Caster");
    caster->Add<MeshRenderer>(std::vector{MakeCard({0, 0, -height}, Vec2(1), floor.material)},
                              Shadows::Only);
    caster->SetEuler({90, 0, 0});
  }
  EXPECT_EQ(Seen({-3, 0, 0}), Colors::White);
  EXPECT_LT(Seen({2.5f, 0, 0}).r, 0.7f);
  EXPECT_EQ(Seen({3.5f, 0, 0}), Seen({2.5f, 0, 0}));
  // The floor is 10 below the camera and so beyond the limit, although both casters are within it.
  RenderSettings::Current().shadowDistance = 9;
  EXPECT_EQ(Seen({2.5f, 0, 0}), Colors::White);
}

TEST_F(RenderTest, TheSunStandsInTheSkyWhereItsLightComesFromAndHazeHalvesAtItsDistance) {
  Make(
      R"({"Atmosphere": {"sky": "Environment/SkyboxMaterials/SkyboxSunset", "fogColor": "#FF0000"}})");
  const Sky& sky = *RenderSettings::Current().sky;
  camera->GetObject().LookAt(sky.towardsSun);
  EXPECT_GT(Seen(sky.towardsSun).b, 0.95f);

  camera->GetObject().SetRotation(NoRotation);
  // Far enough that the card at the haze distance is not cut off. The card is black, so the red
  // that is seen is all haze.
  camera->farPlane = 2 * sky.hazeDistance;
  Show({0, 0, sky.hazeDistance}, Colors::Black)->SetLocalScale({99, 99, 1});
  EXPECT_NEAR(Seen(Axis::Forward).r, 0.5f, 0.02f);
}

// The GPU keeps a copy of its own, so a picture from the content need not stay in memory as well.
TEST_F(RenderTest, ATextureFromAFileLetsItsPixelsGoOnceDrawnAndReadsThemAgainWhenAsked) {
  const auto texture = Assets::Get<Texture>("HorseTextures/Caps/Cap_Japan");
  const Image pixels = texture->Pixels();
  ShowCard(
      MakeCard({0, 0, 4}, Vec2(1), std::make_shared<Material>(Material{.mainTexture = texture})));
  const Color drawn = Seen({0, 0, 4});
  EXPECT_FALSE(texture->HoldsPixels());
  EXPECT_EQ(texture->Size(), pixels.Size());
  EXPECT_EQ(Seen({0, 0, 4}), drawn);
  EXPECT_EQ(texture->Pixels(), pixels);

  // Pixels of its own it keeps.
  const auto made = std::make_shared<Texture>(Image(4, 4, Colors::White));
  // This one has no file to be read from again, so dropping its pixels would lose them.
  ShowCard(MakeCard({0, 2, 4}, Vec2(1), std::make_shared<Material>(Material{.mainTexture = made})));
  Seen({0, 2, 4});
  EXPECT_TRUE(made->HoldsPixels());
}

TEST_F(RenderTest, ChangingOneRenderersMaterialLeavesItsCopiesAlone) {
  const auto original = Show({0, 0, 2}, Colors::White);
  const auto copy = Instantiate(original);
  copy->Get<MeshRenderer>()->OwnMaterial().color = Colors::Grey;
  EXPECT_EQ(original->Get<MeshRenderer>()->SharedMaterial()->color, Colors::White);
}

TEST_F(RenderTest, AChangeToAModelThatIsBuiltAlreadyIsRefusedRatherThanLost) {
  EXPECT_THAT(
      [] { Make(R"({"prefab": "Prefabs/World/FlagBoard", "ModelInstance": {"shadows": "on"}})"); },
      testing::ThrowsMessage<ContentError>(testing::HasSubstr("built already")));
}

TEST_F(RenderTest, ADamagedModelIsRefusedByName) {
  const std::string sound = Assets::ReadFile("Models/Places/Course/FlagBoard.glb");
  // Each replacement is as long as what it replaces, so the lengths stored in the file stay right
  // and only the description inside is wrong. If the text were not found, replace would throw
  // out_of_range.
  const auto with = [&](std::string_view from, std::string_view to) {
    return std::string(sound).replace(sound.find(from), from.size(), to);
  };
  const std::string damaged[]{"", sound.substr(0, sound.size() / 2),
                              with("\"mesh\":0", "\"mesh\":9"),
                              with("\"material\":0", "\"material\":9"), with("VEC3", "MAT4")};
  for (const std::string& bytes : damaged) {
    EXPECT_THAT([&] { Model::Decode(bytes, "Board.glb"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Board.glb")));
  }
}

}  // namespace
}  // namespace engine
