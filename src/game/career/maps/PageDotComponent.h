// The tier pager: a dot per page (a lock for a locked region), the page's label, and arrows that
// show while the finger drags across it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class PageDotComponent : public Component {
 public:
  using PageChangeHandler = Signal<int>;

  static void Describe(Schema<PageDotComponent>& schema);

  static constexpr int PageCount = 10;
  // How many pages the finger drags across per world unit.
  static constexpr float DragPagesPerUnit = 10;

  // Raised with the new 1-based page when the player pages by the arrows or the drag.
  static inline PageChangeHandler OnPageChanged;
  static void RaisePageChanged(int idx) { OnPageChanged.Raise(idx); }

  void SetPageIndex(int index, bool saveChanges);
  void UpdateLockIcons();
  void IncrementPage();
  void DecrementPage();
  void OnContainerPress();
  void OnContainerRelease();
  void UpdateDotsFromDragging();

  int CurIndex() const { return _curIndex; }
  int PossibleIndex() const { return _possibleIndex; }
  bool IsBeingPressed() const { return _isBeingPressed; }
  // The page under the finger for a drag of `dragWorldX` world units to the right of the press.
  int PageForDrag(float dragWorldX) const;
  // The preview of a drag, as each frame of a press computes it from the pointer.
  void DragTo(float worldX);

  std::vector<Ref<Sprite>> PageDots;
  Ref<Label> PageLabel;
  Ref<Object> LeftArrow;
  Ref<Object> RightArrow;
  bool useLockSprites = false;

 private:
  void Start() override;
  void Update() override;
  int ClampDragPage(int page) const;
  float PointerWorldX() const;

  int _curIndex = 1;
  int _possibleIndex = 1;
  bool _isBeingPressed = false;
  Vec3 _pressTouchPos{0};
  int _dragAmount = 0;
  std::string _dotSpriteName = "64px_circle";
  std::string _lockSpriteName = "lockSmall";
};
