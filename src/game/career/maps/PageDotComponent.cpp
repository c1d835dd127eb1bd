/*
 * Keeps the current page of a ten-page pager and redraws its dots and label whenever that page, or
 * a drag's preview of it, changes. The arrows save the new page and raise the page-changed signal
 * at once. A drag runs from the press through a preview in each Update to the release, which
 * raises the signal if the page differs. Sprites have to be set before sizes, since the redraw
 * tells a lock by its sprite name.
 */
#include "game/career/maps/PageDotComponent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "engine/ui/UiRoot.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/career/WDCountry.h"
#include "game/foundation/localisation/iLoc.h"

namespace {

constexpr float LockY = -12;
constexpr float DotY = -14;
constexpr Vec2 LockSelected{64, 30};
constexpr Vec2 LockOther{45, 21};
constexpr Vec2 DotSelected{18, 18};
constexpr Vec2 DotOther{12, 12};
constexpr float OtherAlpha = 0.5f;

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

COMPONENT(PageDotComponent) {
  FIELDS(PageDots, PageLabel);
  OPTIONAL_FIELDS(LeftArrow, RightArrow);
  FIELDS(useLockSprites);
  HANDLERS(UpdateLockIcons, IncrementPage, DecrementPage, OnContainerPress, OnContainerRelease,
           UpdateDotsFromDragging);
}

void PageDotComponent::Start() { UpdateLockIcons(); }

void PageDotComponent::UpdateLockIcons() {
  RegionDataManager* regions = RegionDataManager::Instance.get();
  if (useLockSprites && regions) {
    for (int i = 0; i < static_cast<int>(PageDots.size()); ++i) {
      const Ref<Sprite>& dot = PageDots[i];
      if (!dot) continue;
      // Dots count from 0 and regions from 1, so dot 0 shows region 1.
      const bool locked = regions->GetIsRegionLocked(i + 1);
      dot->SetSprite(locked ? _lockSpriteName : _dotSpriteName);
      Object& object = dot->GetObject();
      object.SetLocalY(locked ? LockY : DotY);
    }
  }
  // Needed after the sprites change: a dot that has just become a lock, or stopped being one,
  // still has the other shape's size.
  SetPageIndex(_curIndex, true);
}

void PageDotComponent::SetPageIndex(int index, bool saveChanges) {
  if (saveChanges) _curIndex = index;
  if (PageLabel) {
    std::string text = fmt::format("{} {}", iLoc::T("tier").ToUpper().ToString(), index);
    if (!useLockSprites) {
      const std::string_view country = WDCountry::NameOf(WDCountry::GetCountryFromRegion(index));
      text += fmt::format("/{} - {}", PageCount, iLoc::T(country).ToUpper().ToString());
    }
    PageLabel->SetText(text);
  }
  // The label is written by now; a page that has no dot leaves the dots as they were.
  if (index < 1 || index > static_cast<int>(PageDots.size())) return;
  for (int i = 0; i < static_cast<int>(PageDots.size()); ++i) {
    const Ref<Sprite>& dot = PageDots[i];
    if (!dot) continue;
    const bool selected = i + 1 == index;
    const bool isLock = useLockSprites && dot->SpriteName() == _lockSpriteName;
    if (isLock) {
      dot->SetSize(selected ? LockSelected : LockOther);
    } else {
      dot->SetSize(selected ? DotSelected : DotOther);
    }
    dot->SetAlpha(selected ? 1 : OtherAlpha);
  }
}

void PageDotComponent::IncrementPage() {
  // The arrows wrap around, from page 10 to 1, while a drag stops at the ends.
  _curIndex = _curIndex >= PageCount ? 1 : _curIndex + 1;
  SetPageIndex(_curIndex, true);
  RaisePageChanged(_curIndex);
}

void PageDotComponent::DecrementPage() {
  _curIndex = _curIndex <= 1 ? PageCount : _curIndex - 1;
  SetPageIndex(_curIndex, true);
  RaisePageChanged(_curIndex);
}

// The drag reaches every page, as the arrows do.
int PageDotComponent::ClampDragPage(int page) const { return std::clamp(page, 1, PageCount); }

int PageDotComponent::PageForDrag(float dragWorldX) const {
  // Halves go to the even number.
  const int pages = static_cast<int>(std::nearbyint(DragPagesPerUnit * -dragWorldX));
  // On page 3, a drag of 0.2 to the right gives pages = -2 and so page 5; a drag of 1 would give
  // 13 and stops at 10.
  return ClampDragPage(_curIndex - pages);
}

float PageDotComponent::PointerWorldX() const {
  return UiRoot::PixelsToWorld(Input::PointerPosition()).x;
}

void PageDotComponent::OnContainerPress() {
  if (_isBeingPressed) return;
  _isBeingPressed = true;
  _pressTouchPos = UiRoot::PixelsToWorld(Input::PointerPosition());
  // Starts at the saved page, so a press released before the next Update changes nothing.
  _possibleIndex = _curIndex;
  _dragAmount = 0;
  Show(LeftArrow, true);
  Show(RightArrow, true);
}

void PageDotComponent::DragTo(float worldX) {
  const float drag = worldX - _pressTouchPos.x;
  _dragAmount = static_cast<int>(std::nearbyint(DragPagesPerUnit * drag));
  _possibleIndex = PageForDrag(drag);
  // Preview without saving: _curIndex has to stay at the page of the press, because each frame
  // counts the whole drag from it again.
  SetPageIndex(_possibleIndex, false);
}

void PageDotComponent::Update() {
  if (_isBeingPressed) DragTo(PointerWorldX());
}

void PageDotComponent::OnContainerRelease() {
  Show(LeftArrow, false);
  Show(RightArrow, false);
  // A release without its press (the press began elsewhere) pages nowhere.
  if (!std::exchange(_isBeingPressed, false)) return;
  if (_possibleIndex != _curIndex) {
    // Saved before the signal is raised, so that a listener reading CurIndex() gets the new page.
    SetPageIndex(_possibleIndex, true);
    RaisePageChanged(_curIndex);
  }
}

void PageDotComponent::UpdateDotsFromDragging() {
  _possibleIndex = ClampDragPage(_curIndex + _dragAmount);
  SetPageIndex(_possibleIndex, false);
}
