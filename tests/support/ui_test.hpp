/*
 * Lets a test write a template as text, put it in the scene and touch it. Both `Make` and `Send`
 * step one frame, so their effects can be checked on return.
 */
#pragma once

#include <string_view>

#include "engine/draw/screen.hpp"
#include "support/world_test.hpp"
#include "ui/input/input.hpp"
#include "ui/templates/templates.hpp"

namespace lumaloo {

/// A world with small templates written in the test, and a finger that goes by world positions.
class UiTest : public WorldTest {
public:
    SceneObject& Make(std::string_view xml) {
        // A fresh name for each call, "Test1" then "Test2", keeps a later template from
        // overwriting an earlier file.
        const std::string name = "Test" + std::to_string(++madeCount_);
        assetFolder.Write(name + ".xml", xml);
        SceneObject& object = Template::Load(name).Instantiate(Root());
        Step();
        return object;
    }

    void Send(InputEvent::Kind kind, Vec2 world, float notches = 0) {
        // Events carry pixels, so the world position is converted with the screen's current
        // transform.
        Input::Instance().Post({kind, Screen::Instance().WorldToPixels().Point(world), notches});
        Step();
    }
    void Down(Vec2 world) { Send(InputEvent::Kind::PointerDown, world); }
    void Move(Vec2 world) { Send(InputEvent::Kind::PointerMove, world); }
    void Up(Vec2 world) { Send(InputEvent::Kind::PointerUp, world); }
    void Tap(Vec2 world) {
        // Press and release fall in separate frames.
        Down(world);
        Up(world);
    }

private:
    int madeCount_ = 0;
};

}  // namespace lumaloo
