/*
 * Puts textures on the parts of a horse model, taking the look from a saved horse, a random draw
 * from the catalogue or a coat given by name. The textures end up in SetTexture, which writes to
 * the renderer's own material and passes over a part that the model lacks. Tail, cap and face go
 * through the Dress methods first, which fall back to an extra texture slot on the mane or the
 * shirt. A barn horse dresses itself at Start through Refresh, while other models wait for a
 * caller.
 */
#include "game/stable/dressing/HorseTextureHelper.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Schema.h"
#include "game/data/Helpers.h"
#include "game/data/horses/Horse.h"
#include "game/data/horses/PremiumHorseManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/static/HorseTextureManager.h"
#include "game/foundation/assets/AssetBundles.h"
#include "game/foundation/core/Logger.h"
#include "game/stable/hybrids/HybridTextureManager.h"

namespace {

constexpr std::string_view CoatFolder = "Horse";
constexpr std::string_view HybridCoatFolder = "Horse_Hybrid";
constexpr std::string_view HybridBreed = "hybrid";
constexpr std::string_view DefaultCoat = "Horse_Black";
constexpr std::string_view DefaultShirt = "Shirt_BlackYellow";
constexpr std::string_view DefaultSkin = "Skintone1";
constexpr std::string_view DefaultMane = "Mane_Black";
constexpr std::string_view DefaultTail = "Tail_Black";
constexpr std::string_view GoldSaddle = "Saddle_gold";
// Five won majors earn the gold cloth.
constexpr int GoldSaddleMajors = 5;
// A fresh tier-1 horse's attributes; on the far stalls that means a horse never raised.
constexpr float UntouchedAttribute = 100;
constexpr int FirstFarStall = 7;
// A draw above this, of 100, gives a rival a hybrid coat where any coat will do.
constexpr int HybridDrawThreshold = 75;
// Where a lighter model has no part of its own for the tail, the cap or the face, they are the
// second and third textures of the mane's and the shirt's.
constexpr std::string_view SecondTexture = "_Texture1";
constexpr std::string_view ThirdTexture = "_Texture2";

// Number 3 gives "Saddle_3", or "Saddle_3_reverse" when the numbers are reversed.
std::string SaddleName(int number, bool reverse) {
  return fmt::format("Saddle_{}{}", number, reverse ? "_reverse" : "");
}

template <class List>
std::string PickFrom(const List& names) {
  // The size is the upper bound of the draw, and an empty list has no valid index, so it leaves
  // first with an empty name.
  if (names.empty()) return {};
  return names[Random::Range(0, static_cast<int>(names.size()))];
}

}  // namespace

COMPONENT(HorseTextureHelper) {
  OPTIONAL_FIELDS(Horse, JockeyFace, SaddleCape, Legs, Shirt, Mane, Tail, Cap);
  FIELDS(isFrontEndHorse, frontEndIndex);
  HANDLERS(Refresh);
}

void HorseTextureHelper::Start() { Refresh(); }

void HorseTextureHelper::Refresh() {
  // Start comes here for every model, so one outside the barn returns and keeps what its caller
  // put on it. In the barn, index 0 asks for the active horse and index 3 for the horse of tier 3;
  // a null answer is dropped in SetUserHorseTextures.
  if (!isFrontEndHorse || !UserHorseManager::Instance) return;
  SetUserHorseTextures(frontEndIndex == 0 ? UserHorseManager::GetActiveHorse()
                                          : UserHorseManager::GetHorseByTier(frontEndIndex),
                       false);
}

// "Shirt_BlackYellow" becomes "Cap_BlackYellow". A name without "Shirt_" comes back unchanged, and
// an empty one stays empty.
std::string HorseTextureHelper::CapFromShirt(std::string_view shirt) {
  std::string cap(shirt);
  constexpr std::string_view from = "Shirt_";
  constexpr std::string_view to = "Cap_";
  // The search goes on behind the inserted text, so what was just replaced is not scanned again.
  for (size_t at = cap.find(from); at != std::string::npos; at = cap.find(from, at + to.size())) {
    cap.replace(at, from.size(), to);
  }
  return cap;
}

// Asks the assets first and the asset bundles second, under a path such as
// "HorseTextures/Horse/Horse_Black". The name is trimmed, so spaces around it do not hide a coat.
bool HorseTextureHelper::CoatExists(std::string_view folder, std::string_view coat) {
  if (coat.empty()) return false;
  const std::string path = fmt::format("HorseTextures/{}/{}", folder, Trim(coat));
  return Assets::Exists<Texture>(path) ||
         WDCore::AssetBundles::GetAssetBundleWithAsset(path) != nullptr;
}

// A coat that HybridTextureManager knows is asked for under the hybrid folder whatever the breed
// says, and it skips the existence checks.
std::shared_ptr<Texture> HorseTextureHelper::FindCoat(std::string_view coat, bool isHybrid) {
  const std::string_view own = isHybrid ? HybridCoatFolder : CoatFolder;
  const std::string_view other = isHybrid ? CoatFolder : HybridCoatFolder;
  const bool isGenerated =
      HybridTextureManager::Instance && HybridTextureManager::Instance->GetHybridTexture(coat);
  // The other folder is used when the coat is missing from its own and present there. If it is in
  // neither, the request still goes to its own folder.
  if (!coat.empty() && !isGenerated && !CoatExists(own, coat)) {
    if (CoatExists(other, coat)) return Helpers::GetTexture(other, coat);
  }
  return Helpers::GetTexture(isGenerated ? HybridCoatFolder : own, coat);
}

// Dresses the model from a saved horse and may also write to that horse: empty looks are filled
// with defaults through the shared pointer. A caller that merely wants to show a horse has to
// reckon with that.
void HorseTextureHelper::SetUserHorseTextures(const std::shared_ptr<::Horse>& curHorse,
                                              bool reverseNumbers) {
  if (!curHorse) return;
  std::shared_ptr<::Horse> horse = curHorse;
  if (horse->horsecolor().empty()) {
    // Never dressed: a horse that has not been set up shows as a fresh one, and one that has gets
    // the default look for good.
    const bool isUnset =
        horse->attr1() == 0 || (horse->attr1() == UntouchedAttribute && horse->tier() == 1 &&
                                frontEndIndex >= FirstFarStall);
    // With attr1 at 100 and tier 1, a model at index 7 counts as unset, while at index 2 the same
    // horse is given the default look.
    if (isUnset) {
      // The local pointer moves to a temporary horse, so the tier, mane and tail used below are
      // that one's, and defaults written there do not reach the player's horse.
      horse = std::make_shared<::Horse>(1);
    } else {
      horse->SetJockeycolor(std::string(DefaultShirt));
      horse->SetHorsecolor(std::string(DefaultCoat));
      horse->SetJockeyskin(std::string(DefaultSkin));
      horse->SetMane(std::string(DefaultMane));
      horse->SetTail(std::string(DefaultTail));
    }
    SetTexture(Horse, Helpers::GetTexture(CoatFolder, DefaultCoat));
  } else {
    SetTexture(Horse, FindCoat(horse->horsecolor(), horse->breed() == HybridBreed));
    DressFace(Helpers::GetTexture("Jockey_Face", horse->jockeyskin()));
    SetTexture(Shirt, Helpers::GetTexture("Shirt", horse->jockeycolor()));
    DressCap(Helpers::GetTexture("Caps", CapFromShirt(horse->jockeycolor())));
  }

  if (isFrontEndHorse) {
    // The gold cloth takes the place of the tier's number at exactly five majors. A tier 3 horse
    // with four of them shows "Saddle_3".
    const bool isGold = horse->stats().majorRacesWon() == GoldSaddleMajors;
    SetTexture(SaddleCape,
               Helpers::GetTexture("Saddle_Cape", isGold ? std::string(GoldSaddle)
                                                         : SaddleName(horse->tier(), false)));
  } else if (const auto active = UserHorseManager::GetActiveHorse();
             active && active->number() >= 1) {
    SetTexture(SaddleCape,
               Helpers::GetTexture("Saddle_Cape", SaddleName(horse->number(), reverseNumbers)));
  }

  // Filled in before the textures are asked for, so that a horse saved without a mane or tail
  // still names one.
  if (horse->mane().empty()) horse->SetMane(std::string(DefaultMane));
  if (horse->tail().empty()) horse->SetTail(std::string(DefaultTail));
  SetTexture(Mane, Helpers::GetTexture("Mane", horse->mane()));
  DressTail(Helpers::GetTexture("Tail", horse->tail()));
}

// The source of the coat is settled in order: the draw for all textures overrides the hybrid flag,
// a hybrid coat goes before a premium one, and the plain list is what remains. The name returned
// is the coat's alone, and it is empty if the chosen list was empty.
std::string HorseTextureHelper::SetTextures(int laneNumber, bool colorJockey,
                                            std::string_view shirtColor, bool useHybridTextures,
                                            bool useAllTextures, bool usePremiumTextures,
                                            bool reverseNumbers) {
  const auto catalogue = HorseTextureManager::Instance;
  if (!catalogue) {
    Logger::Error("HorseTextureHelper:SetTextures failed due to HorseTextureManager being null");
    return {};
  }
  bool isHybrid = useHybridTextures;
  // The draw replaces useHybridTextures. A draw of 76 gives a hybrid and 75 does not, so 24 of the
  // hundred values from 0 to 99 lead to one.
  if (useAllTextures) isHybrid = Random::Range(0, 100) > HybridDrawThreshold;
  std::string coat;
  std::string_view folder = CoatFolder;
  if (isHybrid) {
    coat = PickFrom(catalogue->hybridHorseTextures);
    folder = HybridCoatFolder;
  } else if (usePremiumTextures && PremiumHorseManager::Instance) {
    coat = PremiumHorseManager::Instance->GetRandomPremiumHorseTexture();
    // Premium coats are asked for in the hybrid folder, so the folder has to change together with
    // the name.
    folder = HybridCoatFolder;
  } else {
    coat = PickFrom(catalogue->horseTextures);
  }
  SetTexture(Horse, Helpers::GetTexture(folder, coat));

  const std::string mane = PickFrom(catalogue->maneTextures);
  const std::string tail = PickFrom(catalogue->tailTextures);
  SetTexture(Mane, Helpers::GetTexture("Mane", mane));
  DressTail(Helpers::GetTexture("Tail", tail));

  // A lane of 0 or below leaves the cloth as it was.
  if (laneNumber > 0) {
    SetTexture(SaddleCape,
               Helpers::GetTexture("Saddle_Cape", SaddleName(laneNumber, reverseNumbers)));
  }
  // Without colorJockey the shirt, cap and face keep what they had.
  if (colorJockey) {
    DressJockey(shirtColor);
    DressFace(Helpers::GetTexture("Jockey_Face", PickFrom(catalogue->faceTextures)));
  }
  if (Legs) {
    if (const auto renderer = Legs->Get<MeshRenderer>(); renderer && renderer->SharedMaterial()) {
      renderer->OwnMaterial().color = Colors::Black;
    }
  }
  return coat;
}

// Tries the named coat in the plain folder, then in the hybrid one, then among the generated
// hybrids; if it is nowhere, the model keeps its present coat. Jockey and cloth are dressed in
// either case, while mane and tail are left alone. Unlike SetTextures it does not test the lane
// number, so the caller must pass one that has a cloth.
void HorseTextureHelper::ForceSetHorseTexture(int laneNumber, std::string_view shirtColor,
                                              std::string_view forceTexture, bool reverseNumbers) {
  std::shared_ptr<Texture> coat;
  if (CoatExists(CoatFolder, forceTexture)) {
    coat = Helpers::GetTexture(CoatFolder, forceTexture);
  } else if (CoatExists(HybridCoatFolder, forceTexture)) {
    coat = Helpers::GetTexture(HybridCoatFolder, forceTexture);
  } else if (HybridTextureManager::Instance) {
    coat = HybridTextureManager::Instance->GetHybridTexture(forceTexture);
  }
  if (coat) SetTexture(Horse, coat);
  DressJockey(shirtColor);
  // The face is drawn at random even when the coat is forced.
  if (const auto catalogue = HorseTextureManager::Instance) {
    DressFace(Helpers::GetTexture("Jockey_Face", PickFrom(catalogue->faceTextures)));
  }
  SetTexture(SaddleCape,
             Helpers::GetTexture("Saddle_Cape", SaddleName(laneNumber, reverseNumbers)));
}

void HorseTextureHelper::PreviewHorseTexture(std::string_view horseTextureName, bool isHybrid) {
  SetTexture(Horse, FindCoat(horseTextureName, isHybrid));
}

// Reads the name from the model and not from a saved horse, so it also answers for a random coat.
// Without a texture it warns and answers "Horse_Black", which a caller can't tell from a real
// black coat.
std::string HorseTextureHelper::GetHorseTextureName() const {
  const Ref<MeshRenderer> renderer = Horse ? Horse->Get<MeshRenderer>() : nullptr;
  const auto material = renderer ? renderer->SharedMaterial() : nullptr;
  if (!material || !material->mainTexture) {
    Logger::Warning("Trying to get the name of a texture that isn't set");
    return std::string(DefaultCoat);
  }
  return material->mainTexture->Name();
}

void HorseTextureHelper::SetTexture(const Ref<Object>& obj, std::shared_ptr<Texture> tex) {
  // A model may lack a part, so that passes silently; a part that is there but has no renderer or
  // material is logged.
  if (!obj) return;
  const Ref<MeshRenderer> renderer = obj->Get<MeshRenderer>();
  if (!renderer || !renderer->SharedMaterial()) {
    Logger::Warning("Trying to set texture on null renderer");
    return;
  }
  renderer->OwnMaterial().mainTexture = std::move(tex);
}

void HorseTextureHelper::SetTexture(const Ref<Object>& own, const Ref<Object>& sharer,
                                    std::string_view slot, std::shared_ptr<Texture> tex) {
  // A part of its own goes first. With neither part nor sharer the plain SetTexture gets null and
  // does nothing.
  if (own || !sharer) return SetTexture(own, std::move(tex));
  const Ref<MeshRenderer> renderer = sharer->Get<MeshRenderer>();
  const auto material = renderer ? renderer->SharedMaterial() : nullptr;
  // The slot must already exist in the sharer's material; one that lacks it gets a warning instead
  // of a new property.
  if (!material || !material->properties.contains(slot)) {
    Logger::Warning("Trying to set texture on null renderer");
    return;
  }
  renderer->OwnMaterial().properties.insert_or_assign(std::string(slot), std::move(tex));
}

void HorseTextureHelper::DressTail(std::shared_ptr<Texture> tex) {
  SetTexture(Tail, Mane, SecondTexture, std::move(tex));
}

void HorseTextureHelper::DressCap(std::shared_ptr<Texture> tex) {
  SetTexture(Cap, Shirt, SecondTexture, std::move(tex));
}

void HorseTextureHelper::DressFace(std::shared_ptr<Texture> tex) {
  SetTexture(JockeyFace, Shirt, ThirdTexture, std::move(tex));
}

void HorseTextureHelper::DressJockey(std::string_view shirtColor) {
  SetTexture(Shirt, Helpers::GetTexture("Shirt", shirtColor));
  DressCap(Helpers::GetTexture("Caps", CapFromShirt(shirtColor)));
}
