#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.hpp"

namespace lumaloo {

/// A keyed animation, from "Clips/<name>.xml":
///
///     <clip duration="0.3" wrap="once">
///       <track target="Body" property="scale" keys="0: 1 1; 0.1: 1.2 0.8; 0.3: 1"/>
///     </clip>
///
/// The target is a path below the animated object, or absent for that object itself. Times are seconds.
struct Clip {
    enum class Property { Position, Scale, Rotation, Alpha };

    struct Track {
        std::string target;
        Property property;
        Curve x;
        Curve y;
    };

    /// Loaded once a world, and kept. Throws a FileError.
    static const Clip& Named(std::string_view name);

    std::string name;
    float durationSeconds = 1;
    Wrap wrap = Wrap::Once;
    std::vector<Track> tracks;
};

}  // namespace lumaloo
