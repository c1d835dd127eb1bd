/*
 * Fills the panel with one animated column per attribute and scales it into view. Awake leaves the
 * panel inactive at scale 0; Init then switches it on, builds the columns and starts the growth to
 * full size.
 */
#include "game/stable/foals/HorseRatingComponent.h"

#include <algorithm>
#include <array>

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/horses/Horse.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/localisation/LocalizedString.h"
#include "game/stable/foals/AttributeBarComponent.h"

COMPONENT(HorseRatingComponent) {
  FIELDS(AttributeBarTemplate, Title, AttributeOneLocator, AttributeTwoLocator,
         AttributeThreeLocator, AttributeFourLocator);
  HANDLERS(OnBackingTapped);
}

namespace {

constexpr std::array<std::string_view, 4> AttributeNames = {"Speed", "Acceleration", "Stamina",
                                                            "Finish"};

}  // namespace

void HorseRatingComponent::Awake() {
  GetObject().SetActive(false);
  GetObject().SetLocalScale(0);
}

void HorseRatingComponent::Init(const Horse& h, const TrainingActivity::Rewards& trainingRewards) {
  GetObject().SetActive(true);
  if (Title) Title->SetText(LocalizedString::Verbatim(h.name()));

  const auto& minimums = h.minAttributes();
  const auto maximums = h.maxAttributes();
  // Minimums of 20, 35, 10, 40 and maximums of 80, 120, 95, 100 give every column the range 10 to
  // 120, so their heights can be compared.
  const float rangeMin = *std::ranges::min_element(minimums);
  const float rangeMax = *std::ranges::max_element(maximums);

  const std::array<Ref<Object>, 4> locators = {AttributeOneLocator, AttributeTwoLocator,
                                               AttributeThreeLocator, AttributeFourLocator};
  // The index ties together locator, name, attribute, reward and maximum, so all must keep the
  // same order. A missing locator drops only its own column.
  for (size_t i = 0; i < locators.size(); ++i) {
    if (!locators[i] || !AttributeBarTemplate) continue;
    const float start = h.attributes()[i];
    // From 50, a reward of 20 under a maximum of 60 ends at 60. A start of 65 over that maximum
    // stays at 65: the inner max keeps the upper bound from falling below the lower, which
    // std::clamp requires.
    const float end = std::clamp(start + trainingRewards[i], start, std::max(start, maximums[i]));
    const Ref<Object> bar = Instantiate(AttributeBarTemplate, locators[i]);
    bar->SetActive(true);
    WDUtils::ResetToZero(bar);
    if (const Ref<AttributeBarComponent> column = bar->Get<AttributeBarComponent>()) {
      column->SetData(start, end, maximums[i], std::string(AttributeNames[i]), rangeMin, rangeMax);
      column->Animate();
    }
  }
  Tweens::Scale(GetObject(), 1, ScaleInTime).SetEase(Ease::OutBack);
}

// Destroys the panel instead of hiding it, so each showing needs a new instance.
void HorseRatingComponent::OnBackingTapped() { GetObject().Destroy(); }
