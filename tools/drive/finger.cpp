/*
 * Finds active objects in the scene by the end of their path, works out where they lie in pixels,
 * and posts pointer events there. Before a tap, the hit test must confirm that the object's middle
 * really leads to it, so a covered button cannot be tapped by name. Events are posted to Input and
 * take effect when the driver runs a frame.
 */
#include "drive/finger.hpp"

#include <fmt/core.h>

#include "engine/draw/screen.hpp"
#include "ui/input/input.hpp"
#include "ui/text/label.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {
namespace {

using Kind = InputEvent::Kind;

constexpr int kDragFrames = 6;
constexpr int kRestFrames = 12;

// Goes depth first, parents before children. An inactive object hides everything below it, and a
// match does not end the search beneath it.
void Collect(SceneObject& parent, std::string_view pathEnd, std::vector<SceneObject*>& found) {
    for (SceneObject* child : parent.Children()) {
        if (!child->Active()) continue;
        // Comparing the name first avoids building the path for most objects. The added slashes
        // keep to whole steps: "Dialog/Close" fits "Page/Dialog/Close" but not
        // "Page/MyDialog/Close".
        const bool matches = pathEnd.empty() || (pathEnd.ends_with(child->name) &&
                                                 ("/" + child->Path()).ends_with("/" + std::string(pathEnd)));
        if (matches) found.push_back(child);
        Collect(*child, pathEnd, found);
    }
}

/// A tap on a button's label, or on a group around a button, is a tap on the button.
bool Reaches(const Component* hit, const SceneObject& object) {
    // The first test accepts a hit on the object or below it, as for a group around a button. The
    // second accepts the nearest listener at or above it, as for a label on a button.
    return hit && (hit->Object().IsWithin(object) || hit == object.FirstInParents<EventListener>());
}

// Several objects can share a path end; the first in tree order that can be reached is taken, and
// covered ones are passed over.
std::optional<Vec2> FindTapPoint(std::string_view pathEnd) {
    for (const SceneObject* object : VisibleObjects(pathEnd)) {
        if (Reaches(Input::Instance().ListenerAt(MiddleOf(*object)), *object)) return MiddleOf(*object);
    }
    return {};
}

void Send(Driver& driver, Kind kind, Vec2 pixel) {
    Input::Instance().Post({kind, pixel});
    driver.Step();
}

}  // namespace

// An object that reaches from x = -40 to 100 is cut to 0 to 100 and gives 50, not 30. One that
// lies wholly outside keeps its own middle, off the screen.
Vec2 MiddleOf(const SceneObject& object) {
    const Rect whole = PixelRectOf(object);
    const Rect onScreen = whole.Intersection({{0, 0}, Screen::Instance().PixelSize()});
    return (onScreen.Empty() ? whole : onScreen).Centre();
}

std::vector<SceneObject*> VisibleObjects(std::string_view pathEnd) {
    std::vector<SceneObject*> found;
    Collect(Scene::Instance().Root(), pathEnd, found);
    return found;
}

Rect PixelRectOf(const SceneObject& object) {
    const SceneObject::Placement placement = object.PlaceInWorld();
    auto* label = object.TryGet<Label>();
    // A label is measured by its text and not by its rectangle.
    return (Screen::Instance().WorldToPixels() * placement.transform)
        .Bounds(label ? label->Bounds(placement.rect) : placement.rect);
}

Vec2 PixelOf(Vec2 worldPoint) {
    return Screen::Instance().WorldToPixels().Point(worldPoint);
}

std::vector<SceneObject*> TappableObjects() {
    // One view, refreshed once, serves the hit tests for all objects, which holds as long as no
    // frame runs in between.
    SceneView view;
    view.Refresh();
    std::vector<SceneObject*> found;
    for (SceneObject* object : VisibleObjects()) {
        const auto* listener = object->TryGet<EventListener>();
        if (listener && listener->Interactable() && Reaches(view.HitTest(MiddleOf(*object)), *object))
            found.push_back(object);
    }
    return found;
}

bool CanTap(std::string_view pathEnd) {
    return FindTapPoint(pathEnd).has_value();
}

Vec2 TapPoint(std::string_view pathEnd) {
    if (const std::optional<Vec2> point = FindTapPoint(pathEnd)) return *point;
    const std::vector<SceneObject*> objects = VisibleObjects(pathEnd);
    if (objects.empty()) throw DriveError(fmt::format("there is no visible {}", pathEnd));
    // With several covered objects, the error speaks of the first only.
    const Component* hit = Input::Instance().ListenerAt(MiddleOf(*objects.front()));
    throw DriveError(hit ? fmt::format("{} is covered by {}", pathEnd, hit->Object().Path())
                         : fmt::format("{} is out of reach or takes no taps", pathEnd));
}

// Down and up take a frame each, unlike in Tap. The pixel is used as it is, without asking what
// lies there.
void Touch(Driver& driver, Vec2 pixel) {
    Send(driver, Kind::PointerDown, pixel);
    Send(driver, Kind::PointerUp, pixel);
}

// Both halves fall in one frame, so that a tap also hits something that is moving.
void Tap(Driver& driver, std::string_view pathEnd) {
    const Vec2 pixel = TapPoint(pathEnd);
    Input::Instance().Post({Kind::PointerDown, pixel});
    Send(driver, Kind::PointerUp, pixel);
}

// Takes 20 frames: one for the press, 18 moves and one for the release. The share of the way is
// frame / 6, so frame 3 is halfway and frame 6 at the end; from there Clamp01 holds it at 1 for
// the 12 frames of rest.
void Drag(Driver& driver, Vec2 fromPixel, Vec2 toPixel) {
    Send(driver, Kind::PointerDown, fromPixel);
    for (int frame = 1; frame <= kDragFrames + kRestFrames; ++frame) {
        Send(driver, Kind::PointerMove,
             Lerp(fromPixel, toPixel, Clamp01(static_cast<float>(frame) / kDragFrames)));
    }
    Send(driver, Kind::PointerUp, toPixel);
}

Json DescribeScreen() {
    SceneView view;
    view.Refresh();
    Json::Array objects;
    for (const SceneObject* object : VisibleObjects()) {
        const Rect rect = PixelRectOf(*object);
        const auto whole = [](float pixels) { return Json(static_cast<int>(std::lround(pixels))); };
        const auto* listener = object->TryGet<EventListener>();
        // `rect` holds the smaller x and y, then width and height, each rounded by itself.
        Json entry = Json::Object{{"path", object->Path()},
                                  {"rect", Json::Array{whole(rect.min.x), whole(rect.min.y),
                                                       whole(rect.Size().x), whole(rect.Size().y)}},
                                  {"tappable", listener && listener->Interactable() &&
                                                   Reaches(view.HitTest(MiddleOf(*object)), *object)}};
        // `text` and `sprite` are present only for objects that carry such a widget themselves.
        if (const auto* label = object->TryGet<Label>()) entry.Set("text", label->ShownText());
        if (const auto* sprite = object->TryGet<Sprite>()) entry.Set("sprite", sprite->SpriteName());
        objects.push_back(std::move(entry));
    }
    return Json::Object{{"objects", std::move(objects)}};
}

}  // namespace lumaloo
