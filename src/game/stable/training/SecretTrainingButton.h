// Rides on the button of a secret training. A secret training opens only in a window of the foal's
// growth and can be done once: this shows when the window opens, how long it stays open, and
// whether the foal has done it, and lets the button take taps only while it may be used.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Label.h"
#include "game/Engine.h"
#include "game/foundation/core/DateTime.h"

class TrainingActivity;

class SecretTrainingButton : public Component {
 public:
  static void Describe(Schema<SecretTrainingButton>& schema);

  static constexpr std::string_view FirstSecret = "training06";
  static constexpr std::string_view SecondSecret = "training07";
  // The second one opens this long before the foal grows up.
  static constexpr double SecondSecretLeadSecs = 600;

  // Within the window, opening and closing included, and not yet done.
  bool IsAvailable() const;
  // Whether a tap on the button may go through: while available, and while the activity runs or
  // waits to be claimed, so that nothing begun is ever stranded.
  bool TakesTaps() const;
  const std::optional<Wendrel::Utils::DateTime>& AvailableFrom() const {
    return _secretActivityAvailable;
  }
  const std::optional<Wendrel::Utils::DateTime>& ExpiresAt() const {
    return _secretActivityExpires;
  }
  bool HasCompleted() const { return _hasCompletedSecretActivity; }

  std::string ActivityId;
  Ref<Object> LockedContainer;
  Ref<Label> LockedInfoLabel;
  Ref<Label> LockedTimeLeftTitle;
  Ref<Object> LockIcon;
  Ref<Object> ActiveContainer;
  Ref<Label> ExpiringTitle;
  Ref<Object> CompleteIcon;

 private:
  void Awake() override;
  void OnDestroy() override;

  void ComputeWindow();
  Routine Display();
  void ShowOnce();
  void OnTrainingClaimed(TrainingActivity& activity);

  std::optional<Wendrel::Utils::DateTime> _secretActivityAvailable;
  std::optional<Wendrel::Utils::DateTime> _secretActivityExpires;
  bool _hasCompletedSecretActivity = false;
};
