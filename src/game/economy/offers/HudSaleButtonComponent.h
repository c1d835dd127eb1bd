// The HUD's sale button. It cycles through the sales that run now, each with its countdown, and
// hides itself while there is none.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class SpecialEventGraphic;
class WDStoreItem;

class HudSaleButtonComponent : public Component {
 public:
  enum class SaleType { FirstTimeOffer, SpecialOffer, HudItem };

  static void Describe(Schema<HudSaleButtonComponent>& schema);

  static constexpr float CycleTime = 15;
  static constexpr float FadeTime = 0.5f;

  // Rebuilds the list of the sales that run now.
  void Refresh();
  void SetData();
  void OnButtonClicked();
  const std::vector<SaleType>& AvailableSales() const { return _availableSales; }

  Ref<Label> TitleLabel;
  Ref<Label> TimeLabel;
  Ref<Object> Outline;
  Ref<Sprite> Icon;
  Ref<Picture> DynamicTexture;
  Ref<SpecialEventGraphic> SpecialGraphic;
  Ref<SpecialEventGraphic> SpecialGraphicShadow;
  Color NormalSaleTextColor = Colors::White;

 private:
  void Awake() override;
  void ShowHudTexture(const std::shared_ptr<Texture>& texture);
  void Update() override;
  void CheckSales();
  void SetSaleLook(SaleType sale);
  void UpdateCountdown();
  void Hide();

  std::vector<SaleType> _availableSales;
  int _activeSaleIdx = 0;
  float _cycleCounter = CycleTime;
  float _secondCounter = 1;
  std::function<void()> _buttonCallback;
  Ref<Widget> _widget;
  std::shared_ptr<WDStoreItem> _cachedHudItem;
  std::shared_ptr<Texture> _placeholderHudTexture;
  bool _isFading = false;
};
