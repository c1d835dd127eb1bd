/*
 * Runs a breeding visit from three generated candidates to a named foal or a grown race season
 * horse. Init starts SetUpBarn, which starts InitializeSteeds to build the candidates and offer
 * their buttons. A tap sets _selectedHorseToBreed, a popup leads to AttemptPurchase, and payment
 * sets _isPurchased, which blocks further choosing, regenerating and paying. A foal then goes
 * through the montage, the final panel and naming, while the season's horse goes straight to the
 * appearance screen. The candidates stand in the shared barn, so leaving has to remove them and
 * release it.
 */
#include "game/stable/breeding/HorseBreedingScreenScript.h"

#include <any>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/career/season/TimedSeasonManager.h"
#include "game/data/Helpers.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/Horse.h"
#include "game/data/horses/PremiumHorse.h"
#include "game/data/horses/PremiumHorseManager.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/User.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/PersistentData.h"
#include "game/data/static/HorseTextureManager.h"
#include "game/data/static/HorseTypeManager.h"
#include "game/foundation/assets/AssetLoader.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/device/AchievementManager.h"
#include "game/foundation/device/WDNativeUtils.h"
#include "game/foundation/device/WDScreenshotMaker.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/stable/breeding/HorseBreedingButton.h"
#include "game/stable/breeding/HybridCustomizationComponent.h"
#include "game/stable/breeding/SelectPremiumBreedComponent.h"
#include "game/stable/dressing/HorseAnimationHelper.h"
#include "game/stable/dressing/HorseTextureHelper.h"
#include "game/stable/dressing/HybridHorseHelper.h"
#include "game/stable/foals/FoalManager.h"
#include "game/stable/foals/MontageSunset.h"
#include "game/stable/hybrids/HybridTextureManager.h"
#include "game/ui/WDCameraFade.h"
#include "game/ui/hud/HUDScript.h"
#include "platform/Platform.h"

COMPONENT(HorseBreedingScreenScript) {
  FIELDS(SelectHorseTypeContainer, MyHorseRatingsContainer, FinalScreenContainer, HybridContainer,
         InfoPanelBacking, InfoPanelLabel, HorseshoeObject, SpinnerObject, StandardHorseButton,
         PremiumHorseButton, HybridHorseButton, MyFinishValueLabel, MyStaminaValueLabel,
         MyAccelerationValueLabel, MyTopSpeedValueLabel, MyNameLabel, FinalFinishValueLabel,
         FinalStaminaValueLabel, FinalAccelerationValueLabel, FinalTopSpeedValueLabel,
         FinalNameLabel, FinalLevelLabel);
  OPTIONAL_FIELDS(AuctionItems, SpecialGraphicContainer);
  // Popup buttons and CallLater refer to AttemptRegenerate, AttemptPurchase and
  // SetInitialPremiumSelection by string, so a rename has to reach those strings as well as this
  // list.
  HANDLERS(OnRegenerateHorses, AttemptRegenerate, OnConfirmSelect, OnHybridComplete,
           AttemptPurchase, OnFinalizeSelect, OnShareButtonPressed, GoToCashShop, GoToPremiumShop,
           SetInitialPremiumSelection);
}

namespace {

constexpr std::string_view ScreenName = Screens::SCREEN_HORSEBREEDING;
constexpr std::string_view RaceSeasonParam = "isRaceSeasonHorseSelect";
constexpr std::string_view HeadingPath = "SelectHorseType/Heading/Label";
constexpr std::string_view StandardBreed = "standard";
constexpr std::string_view PremiumBreed = "premium";
constexpr std::string_view HybridBreed = "hybrid";
constexpr std::string_view CashCurrency = "cash";
constexpr std::string_view PremiumCurrency = "premium";
constexpr std::string_view RegenerateItemId = "regenerate";
constexpr std::string_view CandidateShirt = "Shirt_BlueYellow";
constexpr std::string_view HybridIdleClip = "Idle_01";
constexpr float HybridIdleFade = 0.1f;
constexpr std::string_view ShareText = "Check out my new thoroughbred foal in #stallory!";
constexpr std::string_view ShareLinkKey = "shareLinkUrl";
constexpr std::string_view MontagePrefab = "Prefabs/SunsetMontage";
constexpr std::string_view UnknownAttribute = "??";
constexpr int MainStall = 0;
// The model in this stall is switched off while breeding runs: SetUpBarn hides it and
// ShowStallThreeIfGrown brings it back.
constexpr int HiddenStall = 3;
// In seconds of real time, as SetUpBarn adds it to Time::RealNow.
constexpr double BarnWait = 5;

BarnHelpers* Barn() { return BarnHelpers::Instance.Get(); }

// The caller needs both UserDataManager and its userData to exist, since neither is tested here.
User& Player() { return *UserDataManager::Instance->userData; }

void SetCandidateShown(const Ref<HorseBreedingButton>& button, bool shown) {
  if (!button) return;
  shown ? button->ShowButton() : button->HideButton();
}

// Null means either that the barn is not there yet or that it has no model at this index; callers
// treat both alike.
Ref<Object> StallModel(int index) {
  BarnHelpers* barn = Barn();
  if (!barn) return nullptr;
  const auto& models = barn->GetFrontEndHorses();
  const auto found = models.find(index);
  return found == models.end() ? nullptr : found->second;
}

// Under a pose the cleared local transform makes the model take the pose's position and rotation.
// Without a pose it keeps its present parent and is reset relative to that.
void PlaceAt(const Ref<Object>& model, const Ref<Object>& pose, float scale) {
  if (!model) return;
  if (pose) model->SetParent(pose, /*keepWorldTransform=*/false);
  model->SetLocalPosition(Vec3(0));
  model->SetLocalRotation(NoRotation);
  model->SetLocalScale(scale);
}

std::string Whole(double value) { return NumberFormat::Format(value, "N0"); }

}  // namespace

// Opening

void HorseBreedingScreenScript::Init(const ScreenParams& screenParams) {
  WDScreenBase::Init(screenParams);
  FoalManager::HideFoalPoppit();
  SetShown(SpecialGraphicContainer, false);

  const auto param = screenParams.find(std::string(RaceSeasonParam));
  if (param != screenParams.end()) {
    // The pointer form of any_cast gives null for a value of another type, so such a parameter
    // leaves the flag as it was instead of throwing.
    if (const bool* value = std::any_cast<bool>(&param->second)) _isRaceSeasonHorse = *value;
  }
  SetShown(SpecialGraphicContainer, _isRaceSeasonHorse);
  for (const Ref<Object>& item : AuctionItems) SetShown(item, _isRaceSeasonHorse);
  if (const Ref<Object> heading = GetObject().Find(HeadingPath); heading && _isRaceSeasonHorse) {
    if (const Ref<Label> label = heading->Get<Label>()) label->SetKey(Text("breedHeading"));
  }

  // A bred horse comes in one tier above the active one, but the season's horse takes the active
  // tier itself: with tier 4 active, the candidates are of tier 5 or of tier 4.
  _tierOfNewHorses = UserHorseManager::GetActiveHorseTier() + (_isRaceSeasonHorse ? 0 : 1);
  // Kept for OnBackPressed, because opening the hybrid panel overwrites the last screen with this
  // one.
  if (ScreenManager::Instance) _cameFrom = ScreenManager::Instance->GetLastScreenName();

  SetShown(SelectHorseTypeContainer, true);
  SetShown(MyHorseRatingsContainer, false);
  SetShown(FinalScreenContainer, false);
  SetShown(HybridContainer, false);

  // These signals are static and outlive the screen, so OnDestroy has to take back each of the
  // three subscriptions.
  HorseBreedingButton::OnHorseSelected.Subscribe(this, &HorseBreedingScreenScript::OnHorseChosen);
  SelectPremiumBreedComponent::OnHorseSelected.Subscribe(
      this, &HorseBreedingScreenScript::OnHorseSelected);
  ScreenManager::OnBackPressed.Subscribe(this, &HorseBreedingScreenScript::OnBackPressed);
  if (HUDScript::Instance) HUDScript::Instance->ShowHUD();
  if (ScreenManager::Instance) {
    ScreenManager::Instance->SetBackgroundVisibility(false, BackgroundManager::Backgrounds::NORMAL);
    ScreenManager::Instance->ShowEngineTexture();
  }
  StartRoutine(SetUpBarn());
}

// The screen can come in with the barn's scene still loading.
Routine HorseBreedingScreenScript::SetUpBarn() {
  if (!Barn()) {
    // The wait ends when the barn appears or the time is up. Without a barn the visit still goes
    // on: the standard and premium buttons come up without models, and no hybrid is offered.
    const double giveUpAt = Time::RealNow() + BarnWait;
    co_await Until([giveUpAt] { return Barn() || Time::RealNow() >= giveUpAt; });
  }
  if (BarnHelpers* barn = Barn()) {
    SetShown(StallModel(HiddenStall), false);
    // Holds the barn until OnFinalizeSelect, FinishRaceSeasonPurchase or OnDestroy clears the flag
    // again; a new way out of the screen must do so too.
    barn->IsBreedingActive = true;
    barn->EnableBreedingCamera(!_isRaceSeasonHorse);
  }
  FillActiveHorsePanel();
  // Comes after the wait, so that the picture opens with the breeding camera already chosen.
  WDCameraFade::DoFadeIn(FadeTime);
  _candidates = StartRoutine(InitializeSteeds());
}

// Filled, then put away: the panel waits, hidden, for a layout that shows it.
void HorseBreedingScreenScript::FillActiveHorsePanel() {
  const std::shared_ptr<Horse> active = UserHorseManager::GetActiveHorse();
  if (!active || !MyHorseRatingsContainer) return;
  MyTopSpeedValueLabel->SetText(Whole(active->attr1()));
  MyAccelerationValueLabel->SetText(Whole(active->attr2()));
  MyStaminaValueLabel->SetText(Whole(active->attr3()));
  MyFinishValueLabel->SetText(Whole(active->attr4()));
  MyNameLabel->SetText(LocalizedString::Verbatim(active->name()));
  MyHorseRatingsContainer->SetLocalScale(0);
  MyHorseRatingsContainer->SetActive(true);
  Tweens::Scale(MyHorseRatingsContainer, 0.6f, 0.2f);
  MyHorseRatingsContainer->SetActive(false);
}

// The candidates

Routine HorseBreedingScreenScript::InitializeSteeds() {
  // Regenerating runs this routine again with the former copies still standing in the barn, so
  // they have to go first.
  RemoveCandidates();
  if (InfoPanelBacking) InfoPanelBacking->SetColor(GeneratingColor);
  // Stays false until all three spawns are through. A second round started earlier would write to
  // the same model members and buttons as this one.
  _canRegenerate = false;
  SetShown(SelectHorseTypeContainer, true);
  InfoPanelLabel->SetText(_isRaceSeasonHorse ? iLoc::T("Finding horses for Race Season...")
                                             : iLoc::T("lblGeneratingHorses"));
  SetShown(SpinnerObject, true);
  SetShown(HorseshoeObject, false);
  for (const auto& button : {StandardHorseButton, PremiumHorseButton, HybridHorseButton}) {
    SetCandidateShown(button, false);
  }

  // One at a time: each candidate runs through its coats to the end before the next model appears,
  // and the buttons wait for all three.
  co_await SpawnStandardHorse();
  co_await SpawnPremiumHorse();
  co_await SpawnHybridHorse();
  co_await EndOfFrame();

  if (InfoPanelBacking) InfoPanelBacking->SetColor(ReadyColor);
  InfoPanelLabel->SetText(iLoc::T(Text("lblTapToRegenerateHorses")));
  SetShown(SpinnerObject, false);
  SetShown(HorseshoeObject, true);
  SetCandidateShown(StandardHorseButton, true);
  SetCandidateShown(PremiumHorseButton, true);
  // Without a premium coat to blend there is no hybrid to offer.
  SetCandidateShown(HybridHorseButton, HybridHorseButton && HybridHorseButton->GetHorse());
  _canRegenerate = true;
}

// The standard and premium models are copies made for this round and are destroyed. The hybrid is
// the barn's own object, used again in the next round, so it is only hidden.
void HorseBreedingScreenScript::RemoveCandidates() {
  if (BarnHelpers* barn = Barn()) SetShown(barn->HybridHorse, false);
  // Goes over pointers to the members, so that the assignment clears the member itself and not a
  // copy of the Ref.
  for (Ref<Object>* copy : {&_spawnedStandard, &_spawnedPremium}) {
    if (*copy) (*copy)->Destroy();
    *copy = nullptr;
  }
  _spawnedHybrid = nullptr;
  // SpawnHybridHorse can leave early without filling this button, and InitializeSteeds shows it
  // only if it holds a horse. A horse left from the former round would be offered again. The other
  // two buttons are refilled in each round.
  if (HybridHorseButton) HybridHorseButton->InitializeWithHorse(nullptr);
}

// Copies the horse of the main stall, runs through the coats on the copy as a show, then gives the
// candidate the coat that SetTextures reports. Without a model the ticks and the candidate remain,
// and the horse keeps the colour of its type.
Routine HorseBreedingScreenScript::SpawnStandardHorse() {
  BarnHelpers* barn = Barn();
  const Ref<Object> original = barn ? barn->GetFrontEndHorseAtIndex(MainStall) : nullptr;
  if (original) {
    _spawnedStandard = Instantiate(original, barn->StandardHorseBreedingPos);
    _spawnedStandard->SetActive(true);
    _spawnedStandard->SetName("_spawnedStandard");
    PlaceAt(_spawnedStandard, barn->StandardHorseBreedingPos, StandardScale);
    barn->HideJockeyPieces(_spawnedStandard);
  }
  // The key joins tier and kind, so for new horses of tier 5 it is "5Standard". The premium and
  // hybrid spawns build theirs in the same way.
  auto candidate =
      HorseTypeManager::Instance->GetHorseFromKey(fmt::format("{}Standard", _tierOfNewHorses));
  candidate->SetBreed(std::string(StandardBreed));
  co_await EndOfFrame();

  const Ref<HorseTextureHelper> dressing =
      _spawnedStandard ? _spawnedStandard->Get<HorseTextureHelper>() : nullptr;
  float tick = StandardFirstTick;
  // The pause changes by a fixed amount per coat: after the coat at index n it is
  // StandardFirstTick plus n times StandardTickGrowth.
  for (const std::string& coat : HorseTextureManager::Instance->horseTextures) {
    if (dressing) dressing->PreviewHorseTexture(coat, false);
    if (AudioManager::instance) AudioManager::instance->PlayTickSound();
    co_await Seconds(tick);
    tick += StandardTickGrowth;
  }
  // Reads the member again instead of using the earlier helper, since CleanupObjects can clear it
  // while this routine waits.
  if (const auto dressed =
          _spawnedStandard ? _spawnedStandard->Get<HorseTextureHelper>() : nullptr) {
    const std::string coat =
        dressed->SetTextures(-1, false, CandidateShirt, false, false, false, false);
    // An empty name would wipe the colour that came with the horse type, so it is not taken over.
    if (!coat.empty()) candidate->SetHorsecolor(coat);
  }
  VaryHorse(*candidate);
  if (AudioManager::instance) AudioManager::instance->PlayDingNeigh();
  // Handed over last because the button formats the price and attributes once, at this call; later
  // changes to the attributes would not reach its labels.
  if (StandardHorseButton) StandardHorseButton->InitializeWithHorse(candidate);
}

// Follows the same course as SpawnStandardHorse, but keeps the scale of the copied horse and uses
// the premium timing, key and position.
Routine HorseBreedingScreenScript::SpawnPremiumHorse() {
  BarnHelpers* barn = Barn();
  const Ref<Object> original = barn ? barn->GetFrontEndHorseAtIndex(MainStall) : nullptr;
  if (original) {
    // Reading x alone is enough, as PlaceAt applies a single factor to all axes.
    const float scale = original->LocalScale().x;
    _spawnedPremium = Instantiate(original, barn->PremiumHorseBreedingPos);
    _spawnedPremium->SetActive(true);
    _spawnedPremium->SetName("_spawnedPremium");
    PlaceAt(_spawnedPremium, barn->PremiumHorseBreedingPos, scale);
    barn->HideJockeyPieces(_spawnedPremium);
  }
  auto candidate =
      HorseTypeManager::Instance->GetHorseFromKey(fmt::format("{}Premium", _tierOfNewHorses));
  candidate->SetBreed(std::string(PremiumBreed));
  co_await EndOfFrame();

  const Ref<HorseTextureHelper> dressing =
      _spawnedPremium ? _spawnedPremium->Get<HorseTextureHelper>() : nullptr;
  float tick = PremiumFirstTick;
  for (const std::string& coat : HorseTextureManager::Instance->horseTextures) {
    if (dressing) dressing->PreviewHorseTexture(coat, false);
    if (AudioManager::instance) AudioManager::instance->PlayTickSound();
    co_await Seconds(tick);
    tick += PremiumTickGrowth;
  }
  if (const auto dressed = _spawnedPremium ? _spawnedPremium->Get<HorseTextureHelper>() : nullptr) {
    const std::string coat =
        dressed->SetTextures(-1, false, CandidateShirt, false, false, false, false);
    if (!coat.empty()) candidate->SetHorsecolor(coat);
  }
  VaryHorse(*candidate);
  if (AudioManager::instance) AudioManager::instance->PlayDingNeigh();
  if (PremiumHorseButton) PremiumHorseButton->InitializeWithHorse(candidate);
}

// Uses the barn's hybrid model instead of a copy. The final coat is drawn at random from the
// unlocked ones, so it need not be the last one that the preview ran through.
Routine HorseBreedingScreenScript::SpawnHybridHorse() {
  // A missing manager yields an empty list and so takes the same early exit as a player who has
  // unlocked no coat.
  const std::vector<std::string> coats =
      PremiumHorseManager::Instance
          ? PremiumHorseManager::Instance->GetListOfUnlockedHorseTextureNames()
          : std::vector<std::string>{};
  const std::shared_ptr<Horse> active = UserHorseManager::GetActiveHorse();
  BarnHelpers* barn = Barn();
  // A hybrid is the active horse's coat with a premium one over it; without either, none.
  if (coats.empty() || !active || !barn || !barn->HybridHorse) co_return;

  _spawnedHybrid = barn->HybridHorse;
  PlaceAt(_spawnedHybrid, barn->HybridHorseBreedingPos, HybridScale);
  _spawnedHybrid->SetActive(true);
  auto candidate =
      HorseTypeManager::Instance->GetHorseFromKey(fmt::format("{}Hybrid", _tierOfNewHorses));
  candidate->SetBreed(std::string(HybridBreed));
  co_await EndOfFrame();
  // A back press during the wait clears the member through CleanupObjects, and the lines below
  // would then use an empty Ref.
  if (!_spawnedHybrid) co_return;

  if (const auto animator = _spawnedHybrid->GetInChildren<Animator>(true)) {
    animator->CrossFade(HybridIdleClip, HybridIdleFade);
  }
  float tick = HybridFirstTick;
  const Ref<HybridHorseHelper> preview = _spawnedHybrid->Get<HybridHorseHelper>();
  if (preview) {
    // White and a blend of 1 are also what the candidate gets further down, so the preview and the
    // horse's own values start out equal.
    preview->SetColor(Colors::White);
    preview->SetBlendAmount(1);
  }
  // The reference stays usable across the waits below because this routine holds the active horse
  // in a shared pointer.
  const std::string& baseName = active->horsecolor();
  // An active horse that is itself a hybrid has its coat looked up among the hybrid textures. One
  // bred on this screen carries the name of its saved blend as its colour, not the name of an
  // ordinary coat.
  const std::shared_ptr<Texture> base =
      Helpers::GetTexture(active->breed() == HybridBreed ? "Horse_Hybrid" : "Horse", baseName);

  for (const std::string& coat : coats) {
    if (preview)
      preview->SetTextures(base, Helpers::GetTexture("Horse_Hybrid", coat), baseName, coat);
    if (AudioManager::instance) AudioManager::instance->PlayTickSound();
    co_await Seconds(tick);
    // The pause is capped at HybridLongestTick, because the number of unlocked coats varies and a
    // long list would otherwise keep slowing down.
    tick = std::clamp(tick + HybridTickGrowth, 0.0f, HybridLongestTick);
  }
  // The upper bound is taken as exclusive, here as in Vary: with three coats the index is 0, 1 or
  // 2. The list cannot be empty, as that case has already left the routine.
  const std::string chosen = coats[Random::Range(0, static_cast<int>(coats.size()))];
  candidate->SetHorsecolor(chosen);
  if (preview)
    preview->SetTextures(base, Helpers::GetTexture("Horse_Hybrid", chosen), baseName, chosen);
  candidate->SetHybridColorMod(Colors::White);
  candidate->SetHybridblendamount(1);
  candidate->SetHybridtextureone(baseName);
  candidate->SetHybridtexturetwo(chosen);

  VaryHorse(*candidate);
  if (AudioManager::instance) AudioManager::instance->PlayDingNeigh();
  if (HybridHorseButton) HybridHorseButton->InitializeWithHorse(candidate);
  if (HybridCustomizationComponent* panel = HybridPanel()) {
    // Brings the customization panel to the drawn coat and its price, so that it agrees with the
    // button when the player opens it.
    panel->SetSelectedHorse(chosen);
    if (panel->CostLabel) panel->CostLabel->SetText(NumberFormat::Format(candidate->cost, "#,0"));
  }
}

// Adds a whole number from 0 to MaxVariation, both included, so whole attributes stay whole. If
// MaxVariation were 5, an attribute of 40 would end up between 40 and 45.
float HorseBreedingScreenScript::Vary(float number) {
  return number + static_cast<float>(Random::Range(0, MaxVariation + 1));
}

// Changes the horse it is given and returns the same one. Each attribute gets its own roll, and
// the results serve as both the current and the minimum values. It also sets the tier, which
// PurchaseItemId reads later.
Horse& HorseBreedingScreenScript::VaryHorse(Horse& horse) const {
  Horse::Attributes varied = horse.attributes();
  for (float& value : varied) value = Vary(value);
  horse.SetAttributes(varied);
  horse.SetMinAttributes(varied);
  horse.SetTier(_tierOfNewHorses);
  return horse;
}

// A premium candidate of tier 5 gives "premium_", its coat and "_tier5". The id is built at
// payment, so a hybrid is booked under the coat last chosen in the panel.
std::string HorseBreedingScreenScript::PurchaseItemId(const Horse& candidate) {
  return fmt::format("{}_{}_tier{}", candidate.breed(), candidate.horsecolor(), candidate.tier());
}

// Coat, price and currency have to change together, because AttemptPurchase reads all three from
// the candidate.
void HorseBreedingScreenScript::ApplyCoatPrice(Horse& hybrid, const PremiumHorse& coat) {
  hybrid.SetHorsecolor(coat.id);
  hybrid.cost = coat.PrimaryCurrencyAmount();
  hybrid.costcurrency = coat.PrimaryCurrency();
}

// Regenerating

void HorseBreedingScreenScript::OnRegenerateHorses() {
  // This only asks; the horseshoes are taken in AttemptRegenerate once the player answers YES.
  if (!_canRegenerate || _isPurchased) return;
  AudioManager::ButtonSound();
  ScreenManager::Instance->CreateMiniPopup(iLoc::T(Text("lblConfirmBreedingRegenerate")),
                                           PopupButton("YES", GetObject(), "AttemptRegenerate"));
}

void HorseBreedingScreenScript::AttemptRegenerate() {
  // Tested again because the popup leaves time for a change: with a purchase made or the hybrid
  // panel open, a new round would remove the candidate that the player is dealing with.
  if (!_canRegenerate || _isPurchased || IsHybridPanelOpen()) return;
  // A balance equal to RegenerateCost is enough. Below it the popup replaces the deduction and the
  // present candidates stay.
  if (Player().premium() < RegenerateCost) {
    return ResourceManager::Instance->CreateInsufficientHorseshoesPopup("upgradeNeedHorseshoes",
                                                                        "breedingNotEnoughShoes");
  }
  ResourceManager::Instance->DeductPremium(RegenerateCost, ResourceManager::Category::Breeding,
                                           RegenerateItemId);
  HUDScript::UpdateBalances();
  _candidates = StartRoutine(InitializeSteeds());
}

// Choosing

void HorseBreedingScreenScript::OnHorseChosen(const std::shared_ptr<Horse>& horse) {
  // The breed decides the path. Standard and premium go straight to the confirmation; a hybrid
  // opens its panel first so that the coat can be chosen, except in a race season visit, where it
  // is confirmed like the others.
  if (!horse || _isPurchased) return;
  _selectedHorseToBreed = horse;
  const std::string& breed = horse->breed();
  if (breed == StandardBreed) {
    // The model is remembered along with the horse, so that DoFoalPresentation can walk out the
    // one that was chosen.
    _selectedHorseTransform = _spawnedStandard;
    return OnConfirmSelect();
  }
  if (breed == PremiumBreed) {
    _selectedHorseTransform = _spawnedPremium;
    return OnConfirmSelect();
  }
  if (breed != HybridBreed) return;
  _selectedHorseTransform = _spawnedHybrid;
  if (_isRaceSeasonHorse) return OnConfirmSelect();

  // While the panel is open this screen is its own last screen. OnBackPressed puts the real one
  // back, and OnDestroy replaces the entry if it is still there.
  ScreenManager::Instance->ResetLastScreen(ScreenName);
  SetShown(SelectHorseTypeContainer, false);
  SetShown(HybridContainer, true);
  CallLater(InitialSelectionDelay, "SetInitialPremiumSelection");
  if (BarnHelpers* barn = Barn()) barn->MoveBreedingCameraToPosTwo();
}

void HorseBreedingScreenScript::SetInitialPremiumSelection() {
  if (HybridCustomizationComponent* panel = HybridPanel()) panel->SetInitialSelection();
}

void HorseBreedingScreenScript::OnHorseSelected(const std::shared_ptr<PremiumHorse>& premiumHorse,
                                                bool isUnlocked) {
  // A locked coat changes nothing, so the candidate keeps the colour and price of the last
  // unlocked one. After payment the candidate is fixed.
  if (!isUnlocked || !premiumHorse || !_selectedHorseToBreed || _isPurchased) return;
  ApplyCoatPrice(*_selectedHorseToBreed, *premiumHorse);
  // The button shares this horse, but its price label was written earlier and has to be told. The
  // comparison leaves the label alone if the button holds another candidate by now.
  if (HybridHorseButton && HybridHorseButton->GetHorse() == _selectedHorseToBreed) {
    HybridHorseButton->RefreshPrice();
  }
}

void HorseBreedingScreenScript::OnHybridComplete() { OnConfirmSelect(); }

void HorseBreedingScreenScript::OnConfirmSelect() {
  if (!_selectedHorseToBreed || _isPurchased) return;
  // Nothing is charged here. Each kind of candidate reaches payment through this popup, whose YES
  // calls AttemptPurchase.
  ScreenManager::Instance->CreateMiniPopup(iLoc::T(Text("popupHorseSelectConfirm")),
                                           PopupButton("YES", GetObject(), "AttemptPurchase"));
}

// Paying

void HorseBreedingScreenScript::AttemptPurchase() {
  // The state can have changed since the popup opened, and a second YES must not charge again.
  if (!_selectedHorseToBreed || _isPurchased) return;
  const Horse& candidate = *_selectedHorseToBreed;
  const int cost = candidate.cost;
  const std::string itemId = PurchaseItemId(candidate);
  ResourceManager& wallet = *ResourceManager::Instance;
  if (candidate.costcurrency == CashCurrency) {
    // The balance is compared as an unsigned number, so a negative cost is raised to 0 before the
    // cast; -1 would otherwise become 4294967295 and no balance would cover it.
    if (Player().cash() < static_cast<uint32_t>(std::max(cost, 0))) {
      return wallet.CreateInsufficientCashPopup("upgradeNotEnoughCash",
                                                Text("breedingNotEnoughBucks"));
    }
    wallet.DeductCash(cost, ResourceManager::Category::Breeding, itemId);
  } else if (candidate.costcurrency == PremiumCurrency) {
    if (Player().premium() < cost) {
      return wallet.CreateInsufficientHorseshoesPopup("upgradeNeedHorseshoes",
                                                      "breedingNotEnoughShoes");
    }
    wallet.DeductPremium(cost, ResourceManager::Category::Breeding, itemId);
  } else {
    // Leaves before _isPurchased is set: nothing has been deducted, and the player can still
    // choose another candidate.
    Logger::Error("Error, no purchase type (cash or premium)");
    return;
  }
  // Set as soon as the price is deducted and before anything is shown, so that the handlers for
  // choosing, regenerating and paying turn away from here on.
  _isPurchased = true;
  HUDScript::UpdateBalances();
  OnSuccessfulPurchase();
}

void HorseBreedingScreenScript::OnSuccessfulPurchase() {
  // The season's horse is bought fully grown, so there is no breeding, montage or naming for it.
  if (_isRaceSeasonHorse) return FinishRaceSeasonPurchase();
  const std::shared_ptr<Horse> active = UserHorseManager::GetActiveHorse();
  // The active horse is the second parent. If there is none, the candidate takes both places.
  _finalHorse = HorseTypeManager::Instance->GetNewBredHorse(
      *_selectedHorseToBreed, active ? *active : *_selectedHorseToBreed);
  BarnHelpers* barn = Barn();
  const Ref<HybridHorseHelper> preview =
      barn && barn->HybridHorse ? barn->HybridHorse->Get<HybridHorseHelper>() : nullptr;
  if (_finalHorse->breed() == HybridBreed && preview) {
    // The foal gets the coat that the preview showed, made by the same rule.
    _finalHorse->SetHybridColorMod(preview->GetColor());
    _finalHorse->SetHybridblendamount(preview->GetBlendAmount());
    _finalHorse->SetHybridtextureone(preview->GetTextureOneName());
    _finalHorse->SetHybridtexturetwo(preview->GetTextureTwoName());
    // The name ends in the active horse's tier, not the foal's: bought with tier 4 active, the
    // coat is saved as the prefix followed by 4. It is read before DoFoalPresentation hands the
    // foal to the stable.
    const std::string fileName = fmt::format("{}{}", HybridTextureManager::FilePrefix,
                                             UserHorseManager::GetActiveHorseTier());
    if (HybridTextureManager::Instance) {
      HybridTextureManager::Instance->SaveHybridTexture(
          preview->GetTextureOne(), preview->GetTextureTwo(), preview->GetColor(),
          preview->GetBlendAmount(), fileName);
    }
    // From now on the colour names the saved blend instead of a premium coat, and SpawnHybridHorse
    // looks it up by this name once the horse is the active one.
    _finalHorse->SetHorsecolor(fileName);
  }
  DoFoalPresentation();
}

void HorseBreedingScreenScript::DoFoalPresentation() {
  // The walk goes on while the panels close below. Its end stops the trotting sound;
  // CleanupObjects does so as well, in case the model is removed first.
  if (const Ref<Object> walker = _selectedHorseTransform) {
    DoHorseLocomotion(walker);
    Tweens::MoveLocalZ(walker, TARGET_Z_WALK_OUT, WalkOutTime).OnComplete(this, [] {
      if (AudioManager::instance) AudioManager::instance->StopTrot();
    });
  }
  SetShown(SelectHorseTypeContainer, false);
  for (const auto& button : {StandardHorseButton, PremiumHorseButton, HybridHorseButton}) {
    SetCandidateShown(button, false);
  }
  SetShown(MyHorseRatingsContainer, false);
  // Its tiles sell unlocks, and this visit's purchase is made.
  SetShown(HybridContainer, false);

  // From here the foal is the player's, whatever happens to the screen.
  UserHorseManager::SetNextTierHorse(_finalHorse, -1);
  Stallory::Storage::PersistentData::SetDirty(false);

  // Subscribed before the montage is created, so that its end cannot pass unheard.
  MontageSunset::OnComplete.Subscribe(this, [this] { OnCameraFadeComplete(); });
  const Ref<Object> prefab = WDCore::AssetLoader::Load<Object>(std::string(MontagePrefab));
  const Ref<Object> parent =
      ScreenManager::Instance ? ScreenManager::Instance->ScreenParentImmediate : nullptr;
  const Ref<Object> montage = prefab ? Instantiate(prefab, parent) : nullptr;
  // Without a montage the completion signal would not come. Going on directly still brings the
  // player to the final panel with the foal that was paid for.
  if (!montage) {
    Logger::Error("Failed to load sunset montage");
    OnCameraFadeComplete();
  }
}

void HorseBreedingScreenScript::DoHorseLocomotion(const Ref<Object>& horseTransform) {
  if (!horseTransform) return;
  const auto animation = horseTransform->Get<HorseAnimationHelper>();
  // A model that cannot be animated makes no trotting sound either.
  if (!animation) return;
  animation->GoToTrot();
  if (AudioManager::instance) AudioManager::instance->PlayTrot();
}

void HorseBreedingScreenScript::DoHorseIdle(const Ref<Object>& horseTransform) {
  if (!horseTransform) return;
  if (const auto animation = horseTransform->Get<HorseAnimationHelper>()) animation->GoToIdle();
  if (AudioManager::instance) {
    AudioManager::instance->StopTrot();
    AudioManager::instance->PlayHorseSnort();
  }
}

// After the sunset

void HorseBreedingScreenScript::OnCameraFadeComplete() {
  SetShown(HybridContainer, false);
  // Taken back at once, so that a further signal cannot build the final panel and schedule the
  // notifications a second time.
  MontageSunset::OnComplete.Unsubscribe(this);
  // Removes the candidates, including the one that walked out, before the final camera shows the
  // barn again.
  CleanupObjects();
  if (AudioManager::instance) AudioManager::instance->PlayBackgroundMusic();
  WDCameraFade::DoFadeIn(FadeTime);

  for (const Ref<Label>& label : {FinalFinishValueLabel, FinalStaminaValueLabel,
                                  FinalAccelerationValueLabel, FinalTopSpeedValueLabel}) {
    // The new foal's attributes are not revealed on this panel; the player sees placeholders in
    // their stead.
    if (label) label->SetText(std::string(UnknownAttribute));
  }
  if (FinalNameLabel) FinalNameLabel->SetText(_finalHorse->name());
  if (FinalLevelLabel) {
    // Put together from translated parts, so in English a hybrid of tier 5 would read like "TIER 5
    // HYBRID FOAL". The number and the spaces are passed verbatim to keep them out of translation.
    FinalLevelLabel->SetText(iLoc::T("TIER") +
                             LocalizedString::Verbatim(fmt::format(" {} ", _finalHorse->tier())) +
                             iLoc::T(_finalHorse->breed()).ToUpper() +
                             LocalizedString::Verbatim(" ") + iLoc::T("FOAL").ToUpper());
  }
  // Hidden before the transition starts, so that the panel comes in with it and does not stand
  // there beforehand.
  SetShown(FinalScreenContainer, false);
  if (ScreenManager::Instance) {
    StartRoutine(ScreenManager::Instance->CustomTransitionLeftFromRight(FinalScreenContainer,
                                                                        FinalPanelDelay));
  }

  if (BarnHelpers* barn = Barn()) {
    if (const Ref<Object> main = StallModel(MainStall)) {
      if (const auto animation = main->Get<HorseAnimationHelper>()) animation->GoToIdle();
    }
    barn->EnableFinalBreedingCamera();
  }
  if (FoalManager::Instance) FoalManager::Instance->LoadFoalModel(_finalHorse, true);
  ScheduleFoalNotifications();
}

void HorseBreedingScreenScript::ScheduleFoalNotifications() const {
  // Both dates are optional, and without either one there is no growing time to reckon with.
  if (!_finalHorse->bornDate() || !_finalHorse->adultDate()) return;
  // The first notification falls halfway through the growing time, the second shortly before its
  // end. With 7200 seconds of growth they are set for 3600 and for 7200 less
  // SecondNotificationLead.
  const double growth = (*_finalHorse->adultDate() - *_finalHorse->bornDate()).TotalSeconds();
  NotificationManager::ScheduleLocalNotification(iLoc::T("foalSecretNotifOne"),
                                                 std::floor(growth * 0.5));
  NotificationManager::ScheduleLocalNotification(iLoc::T("foalSecretNotifTwo"),
                                                 std::floor(growth - SecondNotificationLead));
}

// Naming

void HorseBreedingScreenScript::OnFinalizeSelect() {
  AudioManager::ButtonSound();
  // SaveData stands last because it acts: it stores the name or opens a popup. With an empty name
  // _isNamed stays false and the player can try again, while a second tap after success ends at
  // the earlier test.
  if (!_finalHorse || _isNamed || !SaveData()) return;
  _isNamed = true;
  if (AchievementManager::Instance) {
    AchievementManager::Instance->SetAchievementComplete(AchievementManager::ACH_FIRST_BREED);
  }
  // Makes the main menu the place to go back to from foal training, instead of this finished
  // visit.
  ScreenManager::Instance->ResetLastScreen(Screens::SCREEN_MAINMENU);
  ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_FOALTRAINING, "TWEEN_NONE", true, {},
                                               true);
  if (BarnHelpers* barn = Barn()) barn->IsBreedingActive = false;
  ShowStallThreeIfGrown();
}

bool HorseBreedingScreenScript::SaveData() {
  const std::string name = FinalNameLabel ? FinalNameLabel->Text() : std::string();
  if (name.empty()) {
    // The foal already belongs to the player at this point, so refusing an empty name only holds
    // up leaving the panel.
    ScreenManager::Instance->CreateMiniPopup(iLoc::T("popupNoHorseName"), PopupButton("OKAY"));
    return false;
  }
  _finalHorse->SetName(name);
  // The foal is handed over a second time, now with its name. The first time was in
  // DoFoalPresentation, so that it would be kept even if the player never got as far as naming it.
  UserHorseManager::SetNextTierHorse(_finalHorse, -1);
  Stallory::Storage::PersistentData::SetDirty(false);
  return true;
}

void HorseBreedingScreenScript::OnShareButtonPressed() {
  // Hidden to keep the panel out of the picture. Both ways on from here show it again: at once if
  // there is no screenshot maker, otherwise when the picture arrives.
  SetShown(FinalScreenContainer, false);
  AudioManager::ButtonSound();
  if (!WDScreenshotMaker::Instance) return SetShown(FinalScreenContainer, true);
  WDScreenshotMaker::Instance->GetScreenshot(this, [this](std::shared_ptr<const Image> picture) {
    const std::string link = platform::Current().Deployment().Text(ShareLinkKey);
    // The separating space belongs to the link, so the text has no trailing blank when no link is
    // configured.
    const std::string text = std::string(ShareText) + (link.empty() ? "" : " " + link);
    if (WDNativeUtils::Instance) WDNativeUtils::Instance->ShareMedia(text, picture);
    SetShown(FinalScreenContainer, true);
  });
}

void HorseBreedingScreenScript::GoToCashShop() {
  if (ScreenManager::Instance) ScreenManager::Instance->ShowBuyCashScreen();
  AudioManager::ButtonSound();
}

void HorseBreedingScreenScript::GoToPremiumShop() {
  if (ScreenManager::Instance) ScreenManager::Instance->ShowBuyPremiumScreen();
  AudioManager::ButtonSound();
}

// The race season's horse

std::string HorseBreedingScreenScript::Text(std::string_view key) const {
  // The season's wording lives under the same key with a suffix: "breedHeading" becomes
  // "breedHeadingSeason". Any key passed through here therefore needs both entries.
  return _isRaceSeasonHorse ? std::string(key) + "Season" : std::string(key);
}

// Makes the candidate itself the final horse, with no foal in between, and leaves this screen in
// the same call.
void HorseBreedingScreenScript::FinishRaceSeasonPurchase() {
  TimedSeasonManager::BeginSeason();
  _finalHorse = _selectedHorseToBreed;
  // The horse that was active until now passes its jockey's colour and name on to the new one. It
  // is asked for before SetNextTierHorse changes the stable.
  if (const std::shared_ptr<Horse> placeholder = UserHorseManager::GetActiveHorse()) {
    _finalHorse->SetJockeycolor(placeholder->jockeycolor());
    _finalHorse->SetJockeyname(placeholder->jockeyname());
  }
  _finalHorse->SetLifeStage(Horse::LifeStage::ADULT);
  _finalHorse->ComputeMaxAttributeValues();
  UserHorseManager::SetNextTierHorse(_finalHorse, _finalHorse->tier());
  Stallory::Storage::PersistentData::SetDirty(false);

  ScreenManager::Instance->ResetLastScreen(Screens::SCREEN_MAINMENU);
  if (RegionDataManager::Instance) {
    // Asked for after the purchase is handed over, so that both regions follow the stable with the
    // new horse in it.
    const int tier = UserHorseManager::GetActiveHorseTier();
    RegionDataManager::Instance->ChangeCurRegion(tier);
    RegionDataManager::Instance->ChangeCurViewingRegion(tier);
  }
  // Letting go of the barn obliges this screen to refresh it, which happens right after stall 3
  // has been dealt with.
  if (BarnHelpers* barn = Barn()) barn->IsBreedingActive = false;
  ShowStallThreeIfGrown();
  if (BarnHelpers* barn = Barn()) barn->RefreshStable(false);
  ScreenManager::Instance->InitializeNewScreen(
      Screens::SCREEN_HORSEAPPEARANCE, ScreenTweens::NONE, true,
      {{"forcedNextScreen", std::string(Screens::SCREEN_LIVE_EVENT)}}, true);
}

// Back and away

HybridCustomizationComponent* HorseBreedingScreenScript::HybridPanel() const {
  return HybridContainer ? HybridContainer->Get<HybridCustomizationComponent>().Get() : nullptr;
}

// All the tests count. Two empty Refs would compare equal, so the hybrid must exist first, and in
// a race season visit the hybrid can be selected while its panel stays closed.
bool HorseBreedingScreenScript::IsHybridPanelOpen() const {
  return _spawnedHybrid && _selectedHorseTransform == _spawnedHybrid && HybridContainer &&
         HybridContainer->IsActive();
}

void HorseBreedingScreenScript::ShowTypeSelection() {
  SetShown(SelectHorseTypeContainer, true);
  SetShown(HybridContainer, false);
  // With the model forgotten, IsHybridPanelOpen turns false and regenerating is possible again.
  _selectedHorseTransform = nullptr;
  // Brings the camera back from the second position, where opening the hybrid panel had moved it.
  if (BarnHelpers* barn = Barn()) barn->EnableBreedingCamera(!_isRaceSeasonHorse);
}

void HorseBreedingScreenScript::OnBackPressed() {
  // Once paid, a back action that leaves destroys the screen, and its clean-up runs then.
  if (_isPurchased) return;
  // From the open panel, back only returns to the three candidates, which stay as they are. From
  // anywhere else it leaves the screen and removes them.
  if (IsHybridPanelOpen()) {
    // Undoes the change that OnHorseChosen made to the last screen, with the stable screen
    // standing in if none was recorded on entry.
    ScreenManager::Instance->ResetLastScreen(
        _cameFrom.empty() ? std::string(Screens::SCREEN_MYSTABLE) : _cameFrom);
    return ShowTypeSelection();
  }
  CleanupObjects();
}

// Runs on a back press, after the montage and on destruction, so it can come more than once in a
// visit. Clearing the Refs keeps a repeat from destroying a copy twice.
void HorseBreedingScreenScript::CleanupObjects() {
  if (AudioManager::instance) AudioManager::instance->StopTrot();
  if (BarnHelpers* barn = Barn()) SetShown(barn->HybridHorse, false);
  for (Ref<Object>* copy : {&_spawnedStandard, &_spawnedPremium}) {
    if (*copy) (*copy)->Destroy();
    *copy = nullptr;
  }
  _spawnedHybrid = nullptr;
  ShowStallThreeIfGrown();
}

void HorseBreedingScreenScript::ShowStallThreeIfGrown() const {
  const Ref<Object> stall = StallModel(HiddenStall);
  if (!stall || !UserHorseManager::Instance) return;
  const std::shared_ptr<Horse> horse = UserHorseManager::GetHorseByTier(HiddenStall);
  // Undoes the hiding in SetUpBarn for an adult only; a foal of tier 3 must not stand in the stall
  // as a grown horse.
  if (stall && horse && horse->lifeStage() == Horse::LifeStage::ADULT) stall->SetActive(true);
}

void HorseBreedingScreenScript::OnDestroy() {
  HorseBreedingButton::OnHorseSelected.Unsubscribe(this);
  SelectPremiumBreedComponent::OnHorseSelected.Unsubscribe(this);
  ScreenManager::OnBackPressed.Unsubscribe(this);
  // The screen can go while the montage is still playing, and its completion must then not reach a
  // destroyed object.
  MontageSunset::OnComplete.Unsubscribe(this);
  // Still true if the screen goes while the hybrid panel is open. Left alone, the entry would make
  // the next back action lead to breeding again.
  if (ScreenManager::Instance && ScreenManager::Instance->GetLastScreenName() == ScreenName) {
    ScreenManager::Instance->ResetLastScreen(Screens::SCREEN_MAINMENU);
  }
  if (BarnHelpers* barn = Barn()) {
    barn->IsBreedingActive = false;
    barn->ReenableJockey();
  }
  CleanupObjects();
  // A foal bought on this visit stands in the barn from now on.
  if (_isPurchased && !_isRaceSeasonHorse) {
    // Comes after the flag is cleared and the candidates are gone. The season's purchase is left
    // out because FinishRaceSeasonPurchase has already refreshed the barn.
    if (BarnHelpers* barn = Barn()) barn->RefreshStable(true);
  }
}
