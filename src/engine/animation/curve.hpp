#pragma once

#include <string_view>
#include <vector>

namespace lumaloo {

/// A number that changes with time. By default it is the straight line from (0, 0) to (1, 1).
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    /// A smooth line through the keys, in order of time, that never overshoots them.
    explicit Curve(std::vector<Key> keys);

    /// One of linear, in, out, inOut, backIn, backOut, bounce and elastic, which all run from 0 to 1; or
    /// keys as "time: value; time: value". Throws std::invalid_argument.
    static Curve Parse(std::string_view text);

    /// Before its start and after its end a curve keeps the value that it has there.
    float operator()(float time) const;

private:
    float Slope(size_t index) const;

    float (*ease_)(float) = nullptr;
    std::vector<Key> keys_;
};

inline void ParseValue(std::string_view text, Curve& curve) {
    curve = Curve::Parse(text);
}

/// What happens at the end of a clip or tween.
enum class Wrap { Once, Loop, PingPong };

void ParseValue(std::string_view text, Wrap& wrap);
/// Folds a progress that grows without end into the range 0 to 1.
float Wrapped(float progress, Wrap wrap);

}  // namespace lumaloo
