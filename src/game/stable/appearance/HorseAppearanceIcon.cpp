/*
 * Draws a horse's icon from two layered sprites, a head for the coat and a mask for the jockey's
 * silk. Each name leads either to art of its own, shown in white so that its colours stay as
 * drawn, or to a plain sprite tinted with the colour looked up for that name. SetHorseIcon reads
 * the names from a horse and hands them to SetHorseIconFromJockeyColorAndHorseColor, which other
 * callers can use directly.
 */
#include "game/stable/appearance/HorseAppearanceIcon.h"

#include <string>

#include "engine/scene/Schema.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/data/Helpers.h"
#include "game/data/horses/Horse.h"

COMPONENT(HorseAppearanceIcon) { FIELDS(HorseHead, HorseMask); }

namespace {

constexpr Color Magenta{1, 0, 1, 1};
constexpr std::string_view ZebraWhiteHead = "icon_Horse_Zebra_White";
// Two special coats have no head of their own: they tint the white zebra's.
constexpr Color ZebraBrownTint = Color::FromBytes(174, 134, 99);
constexpr Color TigerTint = Color::FromBytes(174, 75, 20);
constexpr float WhiteTolerance = 1e-10f;
constexpr std::string_view CustomHybridPrefix = "customhybrid";

// Sprite names are unique among all atlases, so a sprite is known by its name alone.
bool HasSprite(std::string_view name) { return SpriteAtlas::Find(name) != nullptr; }

// Compares the squared distance with the tolerance. One step of 1/255 in a single channel already
// gives about 0.000015, far above it, so even the faintest tint counts.
bool IsWhite(Color color) {
  const Color d = color - Colors::White;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < WhiteTolerance;
}

}  // namespace

// Sprites assigned in the scene win; only a missing one is looked up by its child's name.
void HorseAppearanceIcon::Awake() {
  if (!HorseHead) {
    if (const Ref<Object> head = GetObject().Find("HorseHead")) HorseHead = head->Get<Sprite>();
  }
  if (!HorseMask) {
    if (const Ref<Object> mask = GetObject().Find("HorseMask")) HorseMask = mask->Get<Sprite>();
  }
}

void HorseAppearanceIcon::SetHorseIconFromJockeyColorAndHorseColor(std::string_view jockeyColor,
                                                                   std::string_view horseColor,
                                                                   Color colorMod) {
  if (jockeyColor.empty()) {
    HorseMask->SetColor(Colors::Black);
  } else {
    SetHorseMaskColor(jockeyColor);
  }
  // An empty coat name leaves a black silhouette, and the return skips the tint as well.
  if (horseColor.empty()) {
    HorseHead->SetColor(Colors::Black);
    return;
  }
  SetHorseColor(horseColor);
  // Multiplies the colour that SetHorseColor has just set afresh, so repeated calls do not darken
  // the head further.
  if (!IsWhite(colorMod)) HorseHead->SetColor(HorseHead->GetColor() * colorMod);
}

void HorseAppearanceIcon::SetHorseIcon(const std::shared_ptr<Horse>& myHorse) {
  SetHorseIconFromJockeyColorAndHorseColor(myHorse->jockeycolor(), myHorse->horsecolor());
  // A custom hybrid's own coat is made at run time and has no head: its overlay coat stands in,
  // tinted as the hybrid is.
  if (!myHorse->hybridtexturetwo().empty() &&
      myHorse->horsecolor().starts_with(CustomHybridPrefix)) {
    // Replaces the result of the first call completely. An empty overlay name would have turned
    // the head black here, hence the test for it above.
    SetHorseIconFromJockeyColorAndHorseColor(myHorse->jockeycolor(), myHorse->hybridtexturetwo(),
                                             myHorse->hybridColorMod());
  }
}

void HorseAppearanceIcon::SetLockedHorse() {
  HorseHead->SetColor(Colors::Black);
  HorseMask->SetColor(Colors::Black);
}

// Takes three depths in a row, so a base of 10 uses 10 for the head, 11 for the mask and 12 for
// the overlay, if there is one.
void HorseAppearanceIcon::SetDepth(int BaseDepth) {
  HorseHead->SetDepth(BaseDepth);
  HorseMask->SetDepth(BaseDepth + 1);
  if (const Ref<Object> overlay = GetObject().Find("Overlay")) {
    if (const Ref<Widget> widget = overlay->Get<Widget>()) widget->SetDepth(BaseDepth + 2);
  }
}

void HorseAppearanceIcon::SetHorseMaskColor(std::string_view jockeyColor) {
  if (Helpers::GetIsSpecialMaskTexture(jockeyColor)) {
    SetSpecialHorseMaskSprite(jockeyColor);
    return;
  }
  HorseMask->SetSprite(HorseIconMaskColorableSpriteName);
  HorseMask->SetColor(Helpers::GetColorFromJockeyColor(jockeyColor));
}

// The order decides for a coat that both tests accept: it is drawn as a special one, not as a
// premium one.
void HorseAppearanceIcon::SetHorseColor(std::string_view horseColor) {
  if (Helpers::GetIsSpecialHorseTexture(horseColor)) {
    SetSpecialHorseHeadSprite(horseColor);
  } else if (Helpers::GetIsPremiumSpecialHorseTexture(horseColor)) {
    SetSpecialPremiumHorseHeadSprite(horseColor);
  } else {
    HorseHead->SetSprite(HorseIconHorseColorableSpriteName);
    HorseHead->SetColor(Color::FromPixel(Helpers::GetColorFromHorseColor(horseColor)));
  }
}

// A country's silk has a mask drawn for it; magenta shows that its art is missing.
void HorseAppearanceIcon::SetSpecialHorseMaskSprite(std::string_view HorseTexture) {
  HorseMask->SetColor(Magenta);
  HorseMask->SetSprite(HorseIconMaskColorableSpriteName);
  // The parameter holds a silk's name here, not a coat's: "Shirt_Japan" looks for
  // "icon_Mask_Shirt_Japan".
  const std::string countryMask = "icon_Mask_" + std::string(HorseTexture);
  if (HasSprite(countryMask)) {
    HorseMask->SetSprite(countryMask);
    HorseMask->SetColor(Colors::White);
  }
}

void HorseAppearanceIcon::SetSpecialHorseHeadSprite(std::string_view HorseTexture) {
  HorseHead->SetColor(Colors::Black);
  HorseHead->SetSprite(HorseIconHorseColorableSpriteName);
  const std::string head = "icon_" + std::string(HorseTexture);
  if (HasSprite(head)) {
    HorseHead->SetSprite(head);
    HorseHead->SetColor(Colors::White);
  }
  // Comes last so that it overrides both the fallback and anything found by name.
  if (HorseTexture == "Horse_Zebra_Brown" || HorseTexture == "Horse_Tiger") {
    HorseHead->SetSprite(ZebraWhiteHead);
    HorseHead->SetColor(HorseTexture == "Horse_Tiger" ? TigerTint : ZebraBrownTint);
  }
}

void HorseAppearanceIcon::SetSpecialPremiumHorseHeadSprite(std::string_view HorseTexture) {
  HorseHead->SetColor(Colors::Black);
  HorseHead->SetSprite(HorseIconHorseColorableSpriteName);
  HorseHead->SetColor(Colors::White);
  const std::string head = "icon_" + std::string(HorseTexture);
  // A premium coat without art keeps the plain head in white, where a special coat without art
  // stays black.
  if (HasSprite(head)) HorseHead->SetSprite(head);
}
