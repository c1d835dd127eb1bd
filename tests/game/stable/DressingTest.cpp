/*
 * Dresses horse models and reads back the textures, colours and blend values on their materials. A
 * test changes the player's horse, builds a model from JSON and has a helper dress it, so what it
 * checks is the path from stored names to what is drawn. Missing textures and parts are expected
 * to be logged and passed over, which is why several tests empty the log and compare its lines.
 * The hybrid preview and the animation helper are tested on the same horse prefab.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/Helpers.h"
#include "game/stable/dressing/HorseAnimationHelper.h"
#include "game/stable/dressing/HorseTextureHelper.h"
#include "game/stable/dressing/HybridHorseHelper.h"
#include "tests/game/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Dressing : public GameTest {
 protected:
  // A barn model, or with `isFrontEnd` false one of a race.
  Ref<HorseTextureHelper> Model(bool isFrontEnd, int index = 0) {
    // Doubled braces are literal ones to fmt; the two single pairs take the flag and the index.
    const Ref<Object> model = Make(fmt::format(
        R"({{"prefab": "Prefabs/Horses/Horse", "scale": 1,
             "HorseTextureHelper": {{"isFrontEndHorse": {}, "frontEndIndex": {}}}}})",
        isFrontEnd, index));
    return model->Get<HorseTextureHelper>();
  }
  // Names the main texture of the part's material, or gives an empty string if it has none.
  static std::string Shows(const Ref<Object>& part) {
    const auto& texture = part->Get<MeshRenderer>()->SharedMaterial()->mainTexture;
    return texture ? texture->Name() : "";
  }
  // A reference to the player's own horse: changes made through it are seen by the next
  // SetUserHorseTextures, and defaults written by that call can be read back from it.
  static Horse& Own(int tier) { return *UserHorseManager::GetHorseByTier(tier); }
};

}  // namespace

TEST_F(Dressing, AHorseThatWasNeverDressedShowsTheDefaultCoat) {
  Horse& horse = Own(2);
  horse.SetLifeStage(Horse::LifeStage::ADULT);
  horse.SetHorsecolor("");
  horse.SetJockeycolor("");

  // A first attribute of 0 marks a horse that was never set up. It is drawn with cloth 1 although
  // it belongs to tier 2, and no defaults are written into it.
  horse.SetAttr1(0);  // Never set up: it shows as a fresh horse of the first tier.
  const auto unset = Model(true, 2);
  unset->SetUserHorseTextures(UserHorseManager::GetHorseByTier(2), false);
  EXPECT_EQ(Shows(unset->Horse), "Horse_Black");
  EXPECT_EQ(Shows(unset->SaddleCape), "Saddle_1");
  EXPECT_EQ(Shows(unset->Shirt), "Shirt_BlueYellow");  // As the model came.
  EXPECT_EQ(horse.horsecolor(), "");
  EXPECT_EQ(horse.jockeycolor(), "");

  // With a first attribute above 0 the cloth is that of tier 2, and the missing names are filled
  // in on the horse itself.
  horse.SetAttr1(50);  // Raised, so it keeps the defaults from now on.
  const auto raised = Model(true, 2);
  raised->SetUserHorseTextures(UserHorseManager::GetHorseByTier(2), false);
  EXPECT_EQ(Shows(raised->Horse), "Horse_Black");
  EXPECT_EQ(Shows(raised->SaddleCape), "Saddle_2");
  EXPECT_EQ(Shows(raised->Shirt), "Shirt_BlueYellow");
  EXPECT_EQ(horse.horsecolor(), "Horse_Black");
  // The stored default and the drawn shirt differ here: the horse now has Shirt_BlackYellow, while
  // the model still wears the Shirt_BlueYellow it came with.
  EXPECT_EQ(horse.jockeycolor(), "Shirt_BlackYellow");
  EXPECT_EQ(horse.jockeyskin(), "Skintone1");
}

// The race's model draws the tail with the mane, and the cap and the face with the shirt, as their
// second and third textures.
TEST_F(Dressing, ARaceHorseWearsItsTailCapAndFaceOnThePartsThatDrawThem) {
  Horse& horse = Own(1);
  horse.SetHorsecolor("Horse_Brown");
  horse.SetJockeycolor("Shirt_Japan");
  horse.SetJockeyskin("Skintone3");
  horse.SetTail("Tail_Flaxen");
  const Ref<Object> object = Make(
      R"({"prefab": "Prefabs/Horses/RaceHorse", "HorseTextureHelper": {"isFrontEndHorse": true}})");
  const auto model = object->Get<HorseTextureHelper>();
  model->SetUserHorseTextures(UserHorseManager::GetHorseByTier(1), false);
  // These parts are null on the race model, so their textures must go to the parts that draw them
  // instead.
  EXPECT_FALSE(model->Tail || model->Cap || model->JockeyFace);
  // Reads a further texture slot of a part. A slot that was not set makes at() throw, which fails
  // the test.
  const auto worn = [](const Ref<Object>& part, const char* slot) {
    const auto& properties = part->Get<MeshRenderer>()->SharedMaterial()->properties;
    return std::get<std::shared_ptr<Texture>>(properties.at(slot))->Name();
  };
  EXPECT_EQ(Shows(model->Mane), "Mane_Black");
  EXPECT_EQ(worn(model->Mane, "_Texture1"), "Tail_Flaxen");
  EXPECT_EQ(Shows(model->Shirt), "Shirt_Japan");
  EXPECT_EQ(worn(model->Shirt, "_Texture1"), "Cap_Japan");
  EXPECT_EQ(worn(model->Shirt, "_Texture2"), "Skintone3");
  // The rivals' bandages are black, which leaves the tack on the saddle cloth as it is painted.
  model->SetTextures(2, true, "Shirt_RedWhite", false, false, false, false);
  EXPECT_EQ(model->Legs->Get<MeshRenderer>()->SharedMaterial()->color, Colors::Black);
  EXPECT_EQ(worn(model->Shirt, "_Texture1"), "Cap_RedWhite");
}

TEST_F(Dressing, ADressedHorseWearsItsOwnLook) {
  Horse& horse = Own(1);
  horse.SetHorsecolor("Horse_Brown");
  horse.SetJockeycolor("Shirt_Japan");
  horse.SetJockeyskin("Skintone3");
  // The one name left empty. The default mane is drawn and also stored on the horse, while the
  // names that were given stay as they are.
  horse.SetMane("");
  horse.SetTail("Tail_Flaxen");
  const auto model = Model(true);
  model->SetUserHorseTextures(UserHorseManager::GetHorseByTier(1), false);
  EXPECT_EQ(Shows(model->Horse), "Horse_Brown");
  EXPECT_EQ(Shows(model->Shirt), "Shirt_Japan");
  // The cap has no name of its own on the horse; it follows from the shirt, so Shirt_Japan brings
  // Cap_Japan.
  EXPECT_EQ(Shows(model->Cap), "Cap_Japan");
  EXPECT_EQ(Shows(model->JockeyFace), "Skintone3");
  EXPECT_EQ(Shows(model->Mane), "Mane_Black");
  EXPECT_EQ(Shows(model->Tail), "Tail_Flaxen");
  EXPECT_EQ(horse.mane(), "Mane_Black");
  EXPECT_EQ(model->GetHorseTextureName(), "Horse_Brown");
}

TEST_F(Dressing, TheSaddleClothShowsTheTierInTheBarnAndTheNumberInARace) {
  struct Case {
    bool isFrontEnd;
    int majorsWon, raceNumber, activeNumber;
    bool reverse;
    std::string expected;
  };
  // In the barn five major wins give the gold cloth, while four still show the tier. In a race the
  // number counts instead, even with five wins, and the cloth may be mirrored.
  const Case cases[] = {
      {true, 5, 1, 1, false, "Saddle_gold"},      {true, 4, 1, 1, false, "Saddle_1"},
      {true, 0, 3, 1, true, "Saddle_1"},  // Never mirrored in the barn.
      {false, 5, 3, 3, true, "Saddle_3_reverse"}, {false, 0, 3, 3, false, "Saddle_3"},
      {false, 0, 3, 0, false, "Saddle_1"},  // Untouched: as the model came.
  };
  for (const Case& c : cases) {
    Horse& horse = Own(1);
    horse.stats().SetMajorRacesWon(c.majorsWon);
    horse.SetNumber(c.raceNumber);
    const auto model = Model(c.isFrontEnd);
    // Set last, just before dressing. Where the active horse is also the one of tier 1, this
    // number replaces raceNumber and is the one the model sees.
    UserHorseManager::GetActiveHorse()->SetNumber(c.activeNumber);
    model->SetUserHorseTextures(UserHorseManager::GetHorseByTier(1), c.reverse);
    EXPECT_EQ(Shows(model->SaddleCape), c.expected) << c.expected;
  }
}

// A plain coat chosen after a hybrid one may leave the breed behind, and the other way round.
TEST_F(Dressing, ACoatIsFoundInWhicheverFolderHoldsIt) {
  Horse& horse = Own(1);
  // Each pair names a breed that does not fit its coat, so a search in the breed's own folder
  // alone would miss it.
  for (const auto& [breed, coat] : {std::pair{"hybrid", "Horse_Brown"},
                                    {"standard", "Horse_Premium_Bengal"},
                                    {"premium", "Horse_Zebra_White"}}) {
    horse.SetBreed(breed);
    horse.SetHorsecolor(coat);
    const auto model = Model(true);
    model->SetUserHorseTextures(UserHorseManager::GetHorseByTier(1), false);
    EXPECT_EQ(Shows(model->Horse), coat);
    model->PreviewHorseTexture("Horse_Gray", true);
    EXPECT_EQ(Shows(model->Horse), "Horse_Gray");
  }
  // Finding a coat in another folder is normal and leaves nothing in the log. A name that no
  // folder holds is reported.
  EXPECT_THAT(log.Take(), IsEmpty());
  Model(true)->PreviewHorseTexture("Horse_Unicorn", false);
  EXPECT_THAT(log.Take(),
              testing::Contains(HasSubstr("Never found texture Horse_Unicorn in Horse")));
}

TEST_F(Dressing, ARivalGetsARandomLookFromTheCatalogue) {
  const HorseTextureManager& catalogue = *HorseTextureManager::Instance;
  const auto model = Model(false);
  const std::string before = Shows(model->SaddleCape);
  const std::string standard =
      model->SetTextures(0, true, "Shirt_RedWhite", false, false, false, false);
  EXPECT_THAT(catalogue.horseTextures, testing::Contains(standard));
  EXPECT_EQ(Shows(model->Horse), standard);
  EXPECT_EQ(Shows(model->SaddleCape), before);
  EXPECT_EQ(Shows(model->Cap), "Cap_RedWhite");
  EXPECT_THAT(catalogue.faceTextures, testing::Contains(Shows(model->JockeyFace)));
  EXPECT_THAT(catalogue.maneTextures, testing::Contains(Shows(model->Mane)));
  EXPECT_EQ(model->Legs->Get<MeshRenderer>()->SharedMaterial()->color, Colors::Black);

  // A hybrid rival draws from the list of hybrid coats, and cloth 4 is shown mirrored.
  const std::string hybrid = model->SetTextures(4, false, "", true, false, true, true);
  EXPECT_THAT(catalogue.hybridHorseTextures, testing::Contains(hybrid));
  EXPECT_EQ(Shows(model->SaddleCape), "Saddle_4_reverse");

  // Comes last because it takes the catalogue away: dressing then gives an empty name and a single
  // log line.
  HorseTextureManager::Instance = nullptr;
  EXPECT_EQ(model->SetTextures(1, true, "Shirt_RedWhite", false, false, false, false), "");
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("HorseTextureManager being null")));
}

TEST_F(Dressing, ACutsceneHorseWearsTheCoatItIsGiven) {
  const auto model = Model(false);
  // Coat, shirt and number are given outright, with nothing drawn at random.
  model->ForceSetHorseTexture(6, "Shirt_Japan", "Horse_Premium_Bengal", true);
  EXPECT_EQ(Shows(model->Horse), "Horse_Premium_Bengal");
  EXPECT_EQ(Shows(model->Cap), "Cap_Japan");
  EXPECT_EQ(Shows(model->SaddleCape), "Saddle_6_reverse");
  // Whatever the number: a cloth without one has no file.
  model->ForceSetHorseTexture(0, "Shirt_Japan", "Horse_Nowhere", false);
  // An unknown coat leaves the earlier one in place. The number 0 is looked up here like any
  // other, as Saddle_0, whereas SetTextures skips it.
  EXPECT_EQ(Shows(model->Horse), "Horse_Premium_Bengal");
  EXPECT_THAT(log.Take(), testing::Contains(HasSubstr("Never found texture Saddle_0")));
}

TEST_F(Dressing, PartsWithoutAMaterialAreReportedNotDressed) {
  EXPECT_EQ(HorseTextureHelper::CapFromShirt("Shirt_BlackYellow"), "Cap_BlackYellow");
  // Without the shirt prefix there is nothing to replace, and the name comes back unchanged.
  EXPECT_EQ(HorseTextureHelper::CapFromShirt("Silks_Red"), "Silks_Red");
  // The child has no renderer, so there is nothing to put a texture on.
  const Ref<Object> bare = Make(R"({"HorseTextureHelper": {}, "children": {"Horse": {}}})");
  const auto helper = bare->Get<HorseTextureHelper>();
  EXPECT_EQ(helper->GetHorseTextureName(), "Horse_Black");
  HorseTextureHelper::SetTexture(helper->Horse, nullptr);
  HorseTextureHelper::SetTexture(nullptr, nullptr);
  // One line for each of the two calls, in the order they were made; neither may crash on the
  // missing part.
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("isn't set"), HasSubstr("null renderer")));
}

TEST_F(Dressing, TheHybridPreviewBlendsOverTheActiveHorsesCoat) {
  Own(1).SetHorsecolor("Horse_Brown");
  const Ref<Object> model = Make(R"({"prefab": "Prefabs/Horses/Horse",
      "HybridHorseHelper": {"HybridShader": "Materials/Horse/Hybrid", "HorseBody": "Horse"}})");
  const auto preview = model->Get<HybridHorseHelper>();
  // The caller supplies the second coat; the first is fetched from the active horse, as the next
  // checks show.
  preview->SetSecondTexture(Helpers::GetTexture("Horse_Hybrid", "Horse_Premium_Bengal"),
                            "Horse_Premium_Bengal");
  EXPECT_EQ(preview->GetTextureOneName(), "Horse_Brown");
  EXPECT_EQ(preview->GetTextureOne()->Name(), "Horse_Brown");
  // The preview draws with a material of its own. Blend and colour are written there, so the asset
  // that other models may share keeps its blend of 1.
  const Material& material = *preview->HorseBody->SharedMaterial();
  EXPECT_EQ(material.mainTexture, preview->GetTextureOne());
  EXPECT_EQ(std::get<std::shared_ptr<Texture>>(material.properties.at("_Texture2")),
            preview->GetTextureTwo());

  // Values outside 0 to 1 are clamped before they are kept and passed to the material: 1.7 becomes
  // 1 and -0.2 becomes 0.
  for (const auto& [given, kept] : {std::pair{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.4f, 0.4f}}) {
    preview->SetBlendAmount(given);
    EXPECT_EQ(preview->GetBlendAmount(), kept);
    EXPECT_EQ(std::get<float>(material.properties.at("_Blend")), kept);
  }
  preview->SetColor({1, 0.5f, 0.5f, 1});
  EXPECT_EQ(std::get<Color>(material.properties.at("_Color")), (Color{1, 0.5f, 0.5f, 1}));
  // The shared material is left as it was.
  EXPECT_EQ(
      std::get<float>(Assets::Get<Material>("Materials/Horse/Hybrid")->properties.at("_Blend")), 1);
}

TEST_F(Dressing, AHorseStandsStillTrotsAndLooksAbout) {
  const Ref<Object> model =
      Make(R"({"prefab": "Prefabs/Horses/Horse", "HorseAnimationHelper": {}})");
  // One frame lets the helper start; by 0.6 seconds later the first idle must be playing.
  RunFrames(1);
  const auto animation = model->Get<HorseAnimationHelper>();
  const auto animator = model->Get<Animator>();
  RunSeconds(0.6f);
  EXPECT_TRUE(animator->IsPlaying("Idle_05"));
  // Trotting begins at once and clears the flag for the frozen idle.
  animation->GoToTrot();
  EXPECT_FALSE(animation->frozenIdleOnStart);
  EXPECT_TRUE(animator->IsPlaying("trot"));
  animation->GoToIdle();
  // Enough for the change back to idle to finish: by then the trot must have stopped, not merely
  // have the idle playing beside it.
  RunSeconds(0.4f);
  EXPECT_TRUE(animator->IsPlaying("idle"));
  EXPECT_FALSE(animator->IsPlaying("trot"));
}
