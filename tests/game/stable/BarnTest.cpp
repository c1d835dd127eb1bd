/*
 * Checks the barn of the Main scene: which horse models stand where, which camera draws, what the
 * signs say and how a foal appears. The tests change horse records by tier, then ask BarnHelpers
 * or FoalManager to bring the scene up to date, because changing a record does not by itself
 * redress a model. Camera views remember the last one, so the order of calls within a test
 * matters. Glides and delayed views need simulated time before they are checked.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/WorldLabel.h"
#include "game/career/season/TimedSeasonManager.h"
#include "game/data/save/MainRecord.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/stable/cameras/LookAt.h"
#include "game/stable/dressing/HorseTextureHelper.h"
#include "game/stable/foals/FoalManager.h"
#include "tests/game/GameTest.h"

using testing::ElementsAre;
using LifeStage = Horse::LifeStage;

namespace {

// The same direction, however many turns apart.
float TurnBetween(float a, float b) { return std::abs(std::remainder(a - b, 360.0f)); }

class Barn : public GameTest {
 protected:
  Barn() {
    Scenes::Load("Main");
    RunFrames(2);
  }

  static BarnHelpers& Helpers() { return *BarnHelpers::Instance; }
  static Horse& Own(int tier) { return *UserHorseManager::GetHorseByTier(tier); }
  // Index 0 is the main stall, where the active horse stands. The other indices used here equal
  // the horse's tier, up to 101 for the special stall.
  static Ref<Object> Model(int index) { return Helpers().GetFrontEndHorseAtIndex(index); }
  static std::string Coat(const Ref<Object>& model) {
    return model->Get<HorseTextureHelper>()->GetHorseTextureName();
  }
  // The barn cameras that draw.
  static std::vector<std::string> LiveCameras() {
    // The names come out in the order of the list below, whatever order the cameras were switched
    // on. The close-up cameras for upgrades are not among them.
    std::vector<std::string> live;
    for (const Ref<Object>& camera :
         {Helpers().CameraMain, Helpers().CameraBreeding, Helpers().CameraBreedingFinal,
          Helpers().CameraActiveCinematic, Helpers().CameraFoalFinalize, Helpers().CameraStable}) {
      if (camera->IsActiveInHierarchy()) live.push_back(camera->Name());
    }
    return live;
  }
  static std::string Plate(int index) {
    return FindObject(fmt::format("Sign{}", index))->Get<WorldLabel>()->Text();
  }
  // Starts at the root of the current world, so it reaches the whole barn.
  static Ref<Object> FindObject(std::string_view name) {
    return World::Current().Root().FindBelow(name);
  }
};

}  // namespace

TEST_F(Barn, TheActiveHorseStandsAtTheMainStallAndTheOtherGrownOnesInTheirStalls) {
  Own(1).SetHorsecolor("Horse_Brown");
  // Tier 4 is left alone and tier 2 becomes a foal, so both of their stalls must stay empty.
  for (const int tier : {3, 7, 101}) Own(tier).SetLifeStage(LifeStage::ADULT);
  Own(3).SetHorsecolor("Horse_Gray");
  Own(2).SetLifeStage(LifeStage::FOAL);
  Helpers().RefreshStable(false);

  EXPECT_TRUE(Model(0)->IsActive());
  EXPECT_EQ(Coat(Model(0)), "Horse_Brown");
  EXPECT_EQ(Coat(Model(3)), "Horse_Gray");
  // Tier 1 is hidden in its own stall because the active horse is already shown at the main one.
  // The yaw tells the sides of the aisle apart: tier 7 faces the opposite way from the rest.
  for (const auto& [tier, shown, yaw] : {std::tuple{1, false, -90.f},
                                         {2, false, -90.f},
                                         {3, true, -90.f},
                                         {4, false, -90.f},
                                         {7, true, 90.f},
                                         {101, true, -90.f}}) {
    EXPECT_EQ(Model(tier)->IsActive(), shown) << tier;
    // Compared as directions, since an angle may read back as 270 where -90 was set; the remainder
    // of that difference is 0.
    EXPECT_LT(TurnBetween(Model(tier)->LocalEuler().y, yaw), 0.01f) << tier;
  }
  EXPECT_FALSE(Helpers().HybridHorse->IsActive());

  // The main stall follows the same rule as the others: an active horse that isn't grown leaves it
  // empty.
  Own(1).SetLifeStage(LifeStage::FOAL);
  Helpers().RefreshStable(false);
  EXPECT_FALSE(Model(0)->IsActive());
}

TEST_F(Barn, EachViewLeavesOneCameraOnAndTheLastOneComesBack) {
  EXPECT_THAT(LiveCameras(), ElementsAre("CameraMain"));
  Helpers().EnableActiveCinematicCamera();
  EXPECT_THAT(LiveCameras(), ElementsAre("CameraActiveCinematic"));
  Helpers().ShowTrophyPresentation();
  // The trophy view uses none of the listed cameras, and hiding it must bring back the cinematic
  // one, not the main one.
  EXPECT_THAT(LiveCameras(), testing::IsEmpty());
  EXPECT_TRUE(Helpers().TrophyContainer->IsActive());
  Helpers().HideTrophyPresentation();
  EXPECT_THAT(LiveCameras(), ElementsAre("CameraActiveCinematic"));
  EXPECT_FALSE(Helpers().TrophyContainer->IsActive());

  Helpers().EnableBreedingCamera(true);
  RunSeconds(2);  // Its glide back to the first pose ends, and it stays on.
  EXPECT_THAT(LiveCameras(), ElementsAre("CameraBreeding"));
  // The breeding view changes more than the camera: the main light and the jockey go off, and the
  // horse moves to the breeding stall.
  EXPECT_FALSE(Helpers().MainPointLight->IsActive());
  EXPECT_FALSE(Helpers().JockeyPieces.front()->IsActive());
  EXPECT_NEAR(glm::distance(Model(0)->Position(), Helpers().BreedingStall->Position()), 0, 1e-4f);
  Helpers().Disable3dCameras();
  Helpers().EnableLastCamera();
  EXPECT_THAT(LiveCameras(), ElementsAre("CameraBreeding"));

  // Coming from the breeding view, these must bring the jockey and the horse back to the main
  // stall. They take no arguments and so fit one table.
  for (const auto& [view, camera] :
       {std::pair{&BarnHelpers::EnableFinalBreedingCamera, "CameraBreedingFinal"},
        {&BarnHelpers::EnableFoalFinalizeCamera, "CameraFoalFinalize"},
        {&BarnHelpers::EnableMainCamera, "CameraMain"}}) {
    (Helpers().*view)();
    RunSeconds(4);
    EXPECT_THAT(LiveCameras(), ElementsAre(camera));
    EXPECT_TRUE(Helpers().JockeyPieces.front()->IsActive());
    EXPECT_NEAR(glm::distance(Model(0)->Position(), Helpers().StallPositionMain->Position()), 0,
                1e-4f);
  }
  Helpers().ShowStableCamera(1);
  // A refresh of the stalls must not switch back to another camera.
  Helpers().RefreshStable(true);
  EXPECT_THAT(LiveCameras(), ElementsAre("CameraStable"));
}

TEST_F(Barn, ACloseUpComesAMomentLaterAndOnlyForAKnownCategory) {
  Helpers().EnableUpgradeCamera(2);
  // After 0.1 s the close-up must still be off, and after 0.2 s on, which puts its delay between
  // the two.
  RunSeconds(0.1f);
  EXPECT_FALSE(Helpers().UpgradeCameraGroup->IsActive());
  RunSeconds(0.1f);
  EXPECT_TRUE(Helpers().UpgradeCameraGroup->IsActive());
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Helpers().UpgradeCameras[i]->IsActive(), i == 2) << i;
  EXPECT_EQ(Helpers().UpgradeCameras[2]->Name(), "UpgradeCameraSaddle");

  // The categories run from 0 to 6, so 7 matches none: the saddle's close-up goes off and no other
  // replaces it.
  Helpers().EnableUpgradeCamera(7);
  RunSeconds(0.2f);
  for (const Ref<Object>& camera : Helpers().UpgradeCameras) EXPECT_FALSE(camera->IsActive());
  Helpers().DisableUpgradeCameras();
  EXPECT_FALSE(Helpers().UpgradeCameraGroup->IsActive());
  EXPECT_THAT(LiveCameras(), ElementsAre("CameraMain"));
}

TEST_F(Barn, TheHorseSelectGlidesDownTheAisleAndTheMainViewComesBack) {
  const Vec3 home = Helpers().CameraMain->Position();
  Helpers().CameraMain->Get<Camera>()->fieldOfView = 33;  // As the appearance screen zooms.
  // The camera stops level with the model along z and on the far side of the aisle from it: at x =
  // 0.1 facing 90 for tier 4, at x = 5.1 facing -90 for tier 10, which uses the main stall's
  // model.
  for (const auto& [tier, model, x, yaw] :
       {std::tuple{4, 4, 5.1f - 5, 90.f}, {10, 0, 0.1f + 5, -90.f}}) {
    Helpers().LookAtHorseOfTier(tier, false);
    RunSeconds(0.4f);
    const Vec3 at = Helpers().CameraMain->Position();
    EXPECT_NEAR(at.x, x, 1e-3f) << tier;
    EXPECT_NEAR(at.y, 2, 1e-3f);
    EXPECT_NEAR(at.z, Model(model)->Position().z, 1e-3f);
    EXPECT_LT(TurnBetween(Helpers().CameraMain->LocalEuler().y, yaw), 0.01f);
  }
  Helpers().EnableMainCamera();
  // No time runs between the call and this check, so the main view must snap home at once instead
  // of gliding. The field of view returns from 33 to 40 with it.
  EXPECT_NEAR(glm::distance(Helpers().CameraMain->Position(), home), 0, 1e-4f);
  EXPECT_EQ(Helpers().CameraMain->Get<Camera>()->fieldOfView, 40);
}

TEST_F(Barn, TheStallSignsNameTheGrownHorses) {
  Own(2).SetLifeStage(LifeStage::ADULT);
  Own(2).SetName("Comet");
  Own(3).SetLifeStage(LifeStage::FOAL);
  Helpers().RefreshStable(false);
  // A grown horse's sign has its name in capitals above the tier; a foal's stall shows the tier
  // alone.
  EXPECT_EQ(Plate(2), "COMET\nTIER 2");
  EXPECT_EQ(Plate(3), "TIER 3");
  EXPECT_EQ(Plate(101), "SPECIAL");
  // Read from the season manager, as the season may or may not have started when the test runs.
  const bool seasonShown =
      TimedSeasonManager::GetSeasonStatus() != TimedSeasonManager::Status::NOT_STARTED;
  EXPECT_EQ(FindObject("SpecialBlanketAndPlaque")->IsActive(), seasonShown);
}

TEST_F(Barn, AFoalStandsBesideTheMainStallUntilItGrowsUp) {
  FoalManager& foals = *FoalManager::Instance;
  EXPECT_FALSE(foals.ActiveFoal());
  EXPECT_FALSE(foals.FoalLookTarget->IsActive());

  Horse& foal = Own(2);
  foal.SetLifeStage(LifeStage::FOAL);
  foal.SetHorsecolor("Horse_White");
  Helpers().RefreshStable(false);
  ASSERT_TRUE(foals.ActiveFoal());
  EXPECT_TRUE(foals.FoalLookTarget->IsActive());
  EXPECT_EQ(Coat(foals.ActiveFoal()), "Horse_White");
  // The foal's model belongs to FoalManager's object and is not one of the stall models.
  EXPECT_TRUE(foals.ActiveFoal()->IsUnder(foals.GetObject()));
  // The cinematic camera picks its target when it is enabled, so it is enabled again after each
  // change: first it looks at the foal, later back at the horse.
  Helpers().EnableActiveCinematicCamera();
  EXPECT_EQ(Helpers().CameraActiveCinematic->Get<LookAt>()->lookTarget, foals.FoalLookTarget);
  FoalManager::ShowFoalPoppitIfExists();
  EXPECT_FALSE(foals.IsClickable());  // There is no bubble to lead anywhere yet.

  foal.SetLifeStage(LifeStage::ADULT);
  // Growing up changes only the record; this call makes the manager notice and remove the model.
  foals.CheckForFoal(false);
  RunFrames(1);
  EXPECT_FALSE(foals.ActiveFoal());
  EXPECT_FALSE(foals.FoalLookTarget->IsActive());
  Helpers().EnableActiveCinematicCamera();
  EXPECT_EQ(Helpers().CameraActiveCinematic->Get<LookAt>()->lookTarget->Name(), "HorseLookNode");
}

TEST_F(Barn, ASaveThatIsReadDressesTheBarnAgainUnlessBreedingHoldsIt) {
  MainRecord record;
  // Three coats tell the sources apart: tan is in the saved record, brown is set afterwards in
  // memory, and black is what the model has worn since the scene loaded.
  Own(1).SetHorsecolor("Horse_TanDark");
  UserHorseManager::Instance->WriteRecord(record);
  Own(1).SetHorsecolor("Horse_Brown");
  Helpers().IsBreedingActive = true;
  UserHorseManager::Instance->ReadRecord(record);
  // Breeding holds the barn, so the record is read but the model keeps its black coat.
  EXPECT_EQ(Coat(Model(0)), "Horse_Black");

  Helpers().IsBreedingActive = false;
  // The same record read again without the hold now dresses the model in the saved tan.
  UserHorseManager::Instance->ReadRecord(record);
  EXPECT_EQ(Coat(Model(0)), "Horse_TanDark");
}
