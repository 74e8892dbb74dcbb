#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/ports/port.hpp"
#include "board/rules/cell.hpp"
#include "engine/core/math.hpp"

namespace lumaloo {

class SceneObject;

/// What the level guide and the booster tutorial ask to have shown. The words are final texts, and a
/// callback may be empty.
class BoardGuide : public Port<BoardGuide> {
public:
    using Callback = std::function<void()>;

    virtual void ShowForceGuide(SceneObject& /*target*/, const std::string& /*word*/, Vec2 /*wordPosition*/) {
    }
    virtual void ShowGuideTarget(SceneObject& /*target*/, const std::string& /*word*/, Callback /*onClick*/) {
    }
    /// Shows a move: `area` covers its pieces, of which the first goes in the direction.
    virtual void ShowMutipleGuide(SceneObject& /*area*/, const std::string& /*word*/,
                                  const std::vector<SceneObject*>& /*pieces*/, SwipeDirection /*direction*/) {
    }
    virtual void ShowGuildTip(const std::vector<std::string>& /*words*/, Callback /*onLastClick*/) {}
    virtual void HideGuide() {}
};

}  // namespace lumaloo
