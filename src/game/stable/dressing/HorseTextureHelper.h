// Dresses one horse model: the coat, mane and tail, the saddle cloth and the jockey's silks, cap
// and face, each from its folder of horse textures. It sits on every horse that the game shows. On
// the race's lighter model the tail is drawn with the mane, and the cap and face with the shirt.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "game/Engine.h"

class Horse;

class HorseTextureHelper : public Component {
 public:
  static void Describe(Schema<HorseTextureHelper>& schema);

  // A barn horse shows its tier's horse again, or the active one at the main stall.
  void Refresh();
  void SetUserHorseTextures(const std::shared_ptr<::Horse>& curHorse, bool reverseNumbers);
  // A random look for a generated horse; answers the coat chosen, or nothing without a catalogue.
  std::string SetTextures(int laneNumber, bool colorJockey, std::string_view shirtColor,
                          bool useHybridTextures, bool useAllTextures, bool usePremiumTextures,
                          bool reverseNumbers);
  void ForceSetHorseTexture(int laneNumber, std::string_view shirtColor,
                            std::string_view forceTexture, bool reverseNumbers);
  void PreviewHorseTexture(std::string_view horseTextureName, bool isHybrid);
  std::string GetHorseTextureName() const;
  static void SetTexture(const Ref<Object>& obj, std::shared_ptr<Texture> tex);

  // The coat of that name from the breed's folder, or else from the other one; a coat that was
  // chosen under another breed is still found.
  static std::shared_ptr<Texture> FindCoat(std::string_view coat, bool isHybrid);
  // Without a word in the log when it is not there.
  static bool CoatExists(std::string_view folder, std::string_view coat);
  static std::string CapFromShirt(std::string_view shirt);

  Ref<Object> Horse;
  Ref<Object> JockeyFace;
  Ref<Object> SaddleCape;
  Ref<Object> Legs;
  Ref<Object> Shirt;
  Ref<Object> Mane;
  Ref<Object> Tail;
  Ref<Object> Cap;
  bool isFrontEndHorse = false;
  int frontEndIndex = 0;

 private:
  void Start() override;
  void DressJockey(std::string_view shirtColor);
  // On `own`, or else as the texture `slot` of the part that `sharer` draws.
  static void SetTexture(const Ref<Object>& own, const Ref<Object>& sharer, std::string_view slot,
                         std::shared_ptr<Texture> tex);
  void DressTail(std::shared_ptr<Texture> tex);
  void DressCap(std::shared_ptr<Texture> tex);
  void DressFace(std::shared_ptr<Texture> tex);
};
