/*
 * Looks at the network once at the start, whether visible or not, and then from Update each time
 * CheckInterval has passed. The timer stands still while the component is not visible.
 */
#include "game/ui/widgets/NetStatusComponent.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/assets/WDNetworkTester.h"

COMPONENT(NetStatusComponent) { FIELDS(StatusIcon); }

void NetStatusComponent::Start() { CheckStatus(); }

void NetStatusComponent::Update() {
  if (!_isVisible) return;
  _elapsed += Time::Delta();
  if (_elapsed <= CheckInterval) return;
  _elapsed = 0;
  CheckStatus();
}

void NetStatusComponent::CheckStatus() {
  const bool online = WDNetworkTester::IsOnline();
  // Only the change to offline starts the pulse; later checks while still offline leave it running
  // instead of starting it over.
  if (_isOnline && !online) {
    _isOnline = false;
    StatusIcon->GetObject().SetActive(true);
    Tweens::Kill(StatusIcon);
    // The fade runs from the present alpha, so the pulse swings between 0.5 and 0.
    StatusIcon->SetColor(Colors::White.WithAlpha(PulseAlpha));
    Tweens::Fade(StatusIcon, 0, PulseTime).SetLoops(Tween::Forever, LoopType::Yoyo);
  } else if (online) {
    _isOnline = true;
    StatusIcon->GetObject().SetActive(false);
    Tweens::Kill(StatusIcon);
  }
}
