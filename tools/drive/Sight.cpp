/*
 * Answers questions about the running game by asking the engine afresh on every call, so an answer
 * holds only until the UI next changes. Screens and popups come from the active children of tagged
 * objects; touches and labels come from UiInspector. The tap and drag queries share one search,
 * FindTarget, which either yields an object with a pixel or throws a Failure. Misfits, Whereabouts
 * and Describe turn the same sources into text or JSON.
 */
#include "drive/Sight.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/Arguments.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/text/Unicode.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Translation.h"
#include "engine/ui/UiInspector.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/WorldLabel.h"

namespace drive::Sight {
namespace {

using namespace engine;

// The game keeps its screens and popups under objects with these tags, and tags its input lock's
// veil.
constexpr std::string_view ScreenTag = "ScreenParent";
constexpr std::array<std::string_view, 2> PopupTags{"ScreenParentImmediate", "ScreenParentPopup"};
constexpr std::string_view LockTag = "InputLock";
// An object of this name is left out wherever screens or popups are gathered, even while it is
// active.
constexpr std::string_view HudName = "HUD";

// Keeps the order of the children, on which ScreenName relies when it takes the last one as the
// screen shown. Empty when nothing has the tag.
std::vector<Ref<Object>> ActiveChildrenOf(std::string_view tag) {
  const Ref<Object> parent = FindObjectWithTag(tag);
  auto children = parent ? parent->Children() : std::vector<Ref<Object>>();
  std::erase_if(children,
                [](const auto& child) { return !child->IsActive() || child->Name() == HudName; });
  return children;
}

// By way of capitals, so that a text matches itself however its language capitalises it.
std::string Folded(std::string_view text) {
  return Unicode::ToUpper(text, Translation::Current().language);
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The second comparison leaves the language out. Where a language has capitals of its own, as
  // Turkish has for i, "exit" and "EXIT" may differ by the first comparison and still match by the
  // second.
  return Folded(a) == Folded(b) || Unicode::ToUpper(a) == Unicode::ToUpper(b);
}

// Disabled and empty labels add nothing, so the list can be empty.
std::vector<std::string> LabelsOf(const Object& object) {
  std::vector<std::string> texts;
  for (const auto& label : object.GetAllInChildren<Label>()) {
    if (label->IsEnabled() && !label->Text().empty()) texts.push_back(label->ShownText());
  }
  return texts;
}

// What a tap does something to, as opposed to a veil or a list.
bool IsTappable(const Object& object) {
  // If there is a button, it alone decides: one that is not live or not interactable makes the
  // object untappable even if a TextField sits on it too.
  const Ref<Button> button = object.Get<Button>();
  return button ? button->IsLive() && button->IsInteractable()
                : static_cast<bool>(object.Get<TextField>());
}

// The whole of a name must match, not a part, and each label stands by itself. A button with the
// labels "Buy" and "50" answers to "Buy" but not to "Buy 50", although Describe joins them that
// way. Without a button, only the object's name counts.
bool AnswersTo(const Object& object, const std::string& what) {
  std::vector<std::string> names{object.Name()};
  if (const Ref<Button> button = object.Get<Button>()) {
    names = LabelsOf(object);
    names.insert(names.end(), {object.Name(), button->Handler()});
  }
  return std::any_of(names.begin(), names.end(),
                     [&](auto& name) { return SameIgnoringCase(name, what); });
}

// The object is kept beside the point so that IsButtonAtRest can look at the very thing a tap
// would hit.
struct Target {
  Ref<Object> object;
  Vec2 point;
};

// Goes through the targets from the last to the first, as the topmost come last. A match that
// cannot be used does not end the search, since a lower one may do. If none does, the message
// gives the problem of the last match tried: with a covered one above and a veil of the same name
// in reach below, it says "cannot be tapped".
Target FindTarget(const std::string& what, bool isDrag) {
  if (what.empty()) throw Failure("an argument is missing");
  const char* problem = "is not shown";
  const auto targets = UiInspector::TouchTargets();
  for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
    if (!AnswersTo(**target, what)) continue;
    const auto point = UiInspector::PointOn(**target, /*orChildren=*/isDrag);
    if (point && (isDrag || IsTappable(**target))) return {*target, *point};
    problem = point ? "cannot be tapped" : "is hidden, off the screen or covered";
  }
  throw Failure(fmt::format("\"{}\" {}", what, problem));
}

Vec2 FindPoint(const std::string& what, bool isDrag) { return FindTarget(what, isDrag).point; }

// Written as a JSON string, a text of two lines stays on one, with its break as \n and its quotes
// escaped. Bytes that are not valid UTF-8 are replaced, where the default would throw.
std::string OneLineText(const std::string& text) {
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Corner and size are rounded separately, so their sum can miss the true far edge by a unit: a
// left of 10.4 and a width of 20.4 give 10 and 20, though the right edge is at 30.8.
Json RectOf(const Widget& widget) {
  const Rect pixels = widget.PixelRect();
  const Int2 corner = glm::round(UiRoot::ToUnits(pixels.min));
  const Int2 size = glm::round(pixels.Size() / UiRoot::PixelsPerUnit());
  return {corner.x, corner.y, size.x, size.y};
}

// Climbs to the root, because a tween on a holder carries along what it holds. False for null.
bool IsMoving(Ref<Object> object) {
  for (; object; object = object->Parent()) {
    if (Tweens::IsTweening(object)) return true;
  }
  return false;
}

// The size of the label's letters on the screen in UI units, after the label has shrunk its text
// and with the scales of everything that holds it.
float DrawnFontSize(const Label& label) {
  const float size = label.GetLayout().FontSize();
  const Object& object = label.GetObject();
  const Vec3 origin(label.LayoutOrigin(), 0);
  // Taking two points one font size apart through ToWorld brings in each scale on the way up. A
  // size of 40 in a holder scaled by 0.5 comes out as 20, and a tilt does not matter to the
  // length.
  const Vec2 foot = UiRoot::WorldToPixels(object.ToWorld(origin));
  const Vec2 head = UiRoot::WorldToPixels(object.ToWorld(origin + Vec3(0, size, 0)));
  return glm::length(head - foot) / UiRoot::PixelsPerUnit();
}

// Where a camera that draws to the screen shows a point, in UI units; nothing when it is behind the
// camera.
std::optional<Vec2> SeenAt(const Camera& camera, Vec3 point) {
  const Vec3 viewport = camera.WorldToViewport(point);
  // A point behind the camera would still project to some place on the screen, so the depth has to
  // be checked before x and y are used.
  if (viewport.z <= camera.nearPlane) return std::nullopt;
  return Vec2(viewport) * UiRoot::ScreenSize();
}

// A text in the 3D world, with the cameras that show its face on the screen: what is wrong with it,
// or nothing. Its letters are held to the size only where they have shrunk to fit, as a plate far
// down the course is small by its distance alone.
std::optional<std::string> WorldMisfit(const WorldLabel& label, float smallest) {
  const Object& object = label.GetObject();
  const TextLayout layout = label.GetLayout();
  // The slack keeps rounding from counting as shrinking: with a painted size of 30 the limit is
  // 29.97, so 29.98 has not shrunk and 29.9 has.
  const bool hasShrunk = layout.FontSize() < label.PaintedSize() * 0.999f;
  if (!layout.Overflows() && !hasShrunk) return std::nullopt;
  const Vec2 screen = UiRoot::ScreenSize();
  float largest = 0;
  bool isSeen = false;
  for (const Ref<Camera>& camera : FindComponents<Camera>()) {
    // Leaves out cameras that are off, that draw into a target of their own instead of the screen,
    // or that do not show the label's layer.
    if (!camera->IsEnabled() || !camera->GetObject().IsActiveInHierarchy() || camera->target ||
        !camera->layers.Has(object.Layer())) {
      continue;
    }
    // It faces -z and is not seen from behind.
    const Vec3 eye = camera->GetObject().Position();
    if (glm::dot(eye - object.Position(), -object.Forward()) <= 0) continue;
    const float height = layout.FontSize() * label.UnitsPerPixel();
    const auto foot = SeenAt(*camera, object.ToWorld(Vec3(0)));
    const auto head = SeenAt(*camera, object.ToWorld(Vec3(0, height, 0)));
    // Only the foot has to lie within the screen. The head may stick out, but both must be in
    // front of the camera.
    if (!foot || !head || glm::any(glm::lessThan(*foot, Vec2(0))) ||
        glm::any(glm::greaterThan(*foot, screen))) {
      continue;
    }
    isSeen = true;
    // The best view counts: a text that is tiny in one camera and readable in another is no
    // misfit.
    largest = std::max(largest, glm::length(*head - *foot));
  }
  // An overflow is told at any size, but only if some camera shows the text. With a smallest of
  // 20, a shrunk text at 19.995 passes and one at 19.9 is told.
  if (!isSeen || (!layout.Overflows() && largest >= smallest - 0.01f)) return std::nullopt;
  return fmt::format("\"{}\" {} {} at {:.1f} units in the world", object.Name(),
                     OneLineText(label.Text()), layout.Overflows() ? "overflows" : "is too small",
                     largest);
}

}  // namespace

std::string ScreenName() {
  const auto screens = ActiveChildrenOf(ScreenTag);
  return screens.empty() ? Scenes::ActiveName() : screens.back()->Name();
}

// Only a tween on the screen object itself holds this back, not one on something within it.
// Without a screen, the scene's name is enough.
bool HasArrived(const std::string& screen) {
  const auto screens = ActiveChildrenOf(ScreenTag);
  return ScreenName() == screen && (screens.empty() || !Tweens::IsTweening(screens.back()));
}

// Finds the text anywhere within a label, unlike the names of buttons, which must match whole. It
// compares Text(), not ShownText(), and an empty text is found in any visible label.
bool ShowsText(const std::string& text) {
  const auto labels = UiInspector::VisibleLabels();
  return std::any_of(labels.begin(), labels.end(), [wanted = Folded(text)](const auto& label) {
    return Folded(label->Text()).find(wanted) != std::string::npos;
  });
}

Vec2 ButtonPoint(const std::string& what) { return FindPoint(what, /*isDrag=*/false); }

// Searches anew on each call, so the answer is about the button that a tap would hit now.
bool IsButtonAtRest(const std::string& what) {
  for (Ref<Object> object = FindTarget(what, /*isDrag=*/false).object; object;
       object = object->Parent()) {
    if (Tweens::IsTweening(object)) return false;
  }
  return true;
}
Vec2 DragPoint(const std::string& what) { return FindPoint(what, /*isDrag=*/true); }

std::vector<Vec2> ReachablePoints() {
  std::vector<Vec2> points;
  for (const auto& target : UiInspector::TouchTargets()) {
    const auto touchables = Touchable::On(*target);
    const bool takesDrags = std::any_of(touchables.begin(), touchables.end(),
                                        [](auto& each) { return each->WantsDrags(); });
    // Lists and the like count for their drags; what takes neither drags nor taps, such as a veil,
    // is left out.
    if (!takesDrags && !IsTappable(*target)) continue;
    if (const auto point = UiInspector::PointOn(*target)) points.push_back(*point);
  }
  return points;
}

// True also when no label is visible.
bool IsAtRest() {
  const auto labels = UiInspector::VisibleLabels();
  return std::none_of(labels.begin(), labels.end(),
                      [](const auto& label) { return IsMoving(Ref<Object>(label->GetObject())); });
}

std::vector<std::string> Misfits(float smallest) {
  std::vector<std::string> misfits;
  for (const auto& label : UiInspector::VisibleLabels()) {
    const bool overflows = label->GetLayout().Overflows();
    // A hundredth of slack for the rounding of the transforms.
    const float size = DrawnFontSize(*label);
    // Unlike a text in the world, a UI label is held to the size even if it has not shrunk.
    if (!overflows && size >= smallest - 0.01f) continue;
    const Json rect = RectOf(*label);
    misfits.push_back(fmt::format("\"{}\" {} {} at {:.1f} units in {}x{}",
                                  label->GetObject().Name(), OneLineText(label->ShownText()),
                                  overflows ? "overflows" : "is too small", size,
                                  rect[2].get<int>(), rect[3].get<int>()));
  }
  for (const Ref<WorldLabel>& label : FindComponents<WorldLabel>()) {
    const Object& object = label->GetObject();
    // A label under another is its shadow.
    const Ref<Object> parent = object.Parent();
    if (!label->IsEnabled() || !object.IsActiveInHierarchy() || label->Text().empty() ||
        (parent && parent->Get<WorldLabel>())) {
      continue;
    }
    if (auto misfit = WorldMisfit(*label, smallest)) misfits.push_back(std::move(*misfit));
  }
  return misfits;
}

// With popups A and B over the screen Home, this gives "Home under A under B".
std::string Whereabouts() {
  std::string where = ScreenName();
  for (const std::string_view tag : PopupTags) {
    for (const auto& popup : ActiveChildrenOf(tag)) where += " under " + popup->Name();
  }
  return where;
}

Json Describe() {
  Json ui{{"screen", ScreenName()},
          {"popups", Json::array()},
          {"locked", static_cast<bool>(FindObjectWithTag(LockTag))},
          {"timeScale", Time::Scale()},
          {"labels", Json::array()},
          {"buttons", Json::array()}};
  for (const std::string_view tag : PopupTags) {
    for (const auto& popup : ActiveChildrenOf(tag)) ui["popups"].push_back(popup->Name());
  }
  for (const auto& label : UiInspector::VisibleLabels()) {
    ui["labels"].push_back({{"name", label->GetObject().Name()},
                            {"text", label->ShownText()},
                            {"rect", RectOf(*label)},
                            {"overflows", label->GetLayout().Overflows()}});
  }
  for (const auto& target : UiInspector::TouchTargets()) {
    const Ref<Button> button = target->Get<Button>();
    // Text fields are tappable too but are not listed, and neither are buttons that no touch can
    // reach.
    if (!button || !IsTappable(*target) || !UiInspector::PointOn(*target)) continue;
    ui["buttons"].push_back({{"name", target->Name()},
                             {"handler", button->Handler()},
                             {"label", fmt::to_string(fmt::join(LabelsOf(*target), " "))},
                             {"rect", RectOf(*target->Get<Widget>())}});
  }
  return ui;
}

}  // namespace drive::Sight
