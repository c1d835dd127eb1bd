// A coat in the appearance screen's coat chooser that is sold in the store of the device. Once it
// has been bought, it is put on like any other coat.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/foundation/core/WDEvent.h"

class WDStoreItem;

class LockedHorseTextureButton : public Component {
 public:
  static void Describe(Schema<LockedHorseTextureButton>& schema);

  static inline Wendrel::Utils::WDEvent<const Ref<LockedHorseTextureButton>&> OnSelected;
  static constexpr std::string_view PurchaseLocation = "locked-horse-texture-button";

  void Initialize();
  void OnColorSelected();
  void AttemptHorseColorUnlock();
  void OnPurchaseFinished(const std::shared_ptr<WDStoreItem>& item);
  bool IsLocked() const { return _isLocked; }

  // The store's product, which is also the name under which the player's profile keeps it.
  std::string IapProductID;
  std::string ActualTextureName;
  Ref<Object> LockIcon;
  Ref<Sprite> ButtonSprite;

 private:
  void Start() override;
  void ShowPurchaseError();

  bool _isLocked = true;
};
