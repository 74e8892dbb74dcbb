#pragma once

#include <string_view>
#include <vector>

#include "drive/driver.hpp"

// Finding things on the screen and touching them, through the same hit test as a mouse. An object is
// named by the end of its path, in whole steps: "Dialog/Close".
namespace lumaloo {

/// In tree order.
std::vector<SceneObject*> VisibleObjects(std::string_view pathEnd = "");
/// Where the object is on the screen, in pixels.
Rect PixelRectOf(const SceneObject& object);
Vec2 PixelOf(Vec2 worldPoint);
/// The middle of the part of the object that lies on the screen, in pixels.
Vec2 MiddleOf(const SceneObject& object);
/// The visible objects that a tap at their middle would reach now, in tree order.
std::vector<SceneObject*> TappableObjects();
/// Whether a visible object of that path can be tapped now.
bool CanTap(std::string_view pathEnd);
/// The pixel at which it can. Throws a DriveError that says what is in the way.
Vec2 TapPoint(std::string_view pathEnd);

void Touch(Driver& driver, Vec2 pixel);
void Tap(Driver& driver, std::string_view pathEnd);
/// Moves over some frames, and rests before letting go, so that nothing is flung.
void Drag(Driver& driver, Vec2 fromPixel, Vec2 toPixel);

/// The answer of `tree`.
Json DescribeScreen();

}  // namespace lumaloo
