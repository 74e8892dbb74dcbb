/*
 * Computes a number over time, from a named ease or from a smooth line through keys. Parse tries
 * the ease names first and reads any other text as keys. Once a curve has keys, they alone decide
 * its value.
 */
#include "engine/animation/curve.hpp"

#include <fmt/core.h>

#include "engine/core/text.hpp"
#include "engine/scene/binder.hpp"

namespace lumaloo {
namespace {

float BackIn(float t) {
    constexpr float kPull = 1.70158f;
    // Dips below 0 before it rises: t 0.5 gives 0.25 * (1.351 - 1.702), about -0.088.
    return t * t * ((kPull + 1) * t - kPull);
}

float Bounce(float t) {
    // Four parabolas: the fall, and three ever lower hops.
    const auto hop = [t](float centre, float top) { return 7.5625f * (t - centre) * (t - centre) + top; };
    // The lowest parabola counts. The fall reaches 1 at t 4/11, where the first hop, centred on
    // 6/11, takes over at the same height.
    return std::min(
        {1.0f, hop(0, 0), hop(6 / 11.0f, 0.75f), hop(9 / 11.0f, 0.9375f), hop(21 / 22.0f, 0.984375f)});
}

// Each starts at 0 and ends at 1, but the back eases and elastic leave that range on the way:
// elastic at 0.2 is 1 + 0.8 cubed, about 1.51.
constexpr std::pair<std::string_view, float (*)(float)> kEases[] = {
    {"linear", [](float t) { return t; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"inOut", [](float t) { return t * t * (3 - 2 * t); }},
    {"backIn", BackIn},
    {"backOut", [](float t) { return 1 - BackIn(1 - t); }},
    {"bounce", Bounce},
    {"elastic", [](float t) { return 1 - std::pow(1 - t, 3.0f) * std::cos(t * 5 * kPi); }},
};

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    for (size_t i = 1; i < keys_.size(); ++i) {
        // Equal times are refused too, since the slopes and the evaluation divide by the gap
        // between neighbours.
        if (keys_[i].time <= keys_[i - 1].time)
            throw std::invalid_argument("the times of a curve's keys must rise");
    }
}

Curve Curve::Parse(std::string_view text) {
    for (const auto& [name, ease] : kEases) {
        if (name != text) continue;
        Curve curve;
        curve.ease_ = ease;
        return curve;
    }
    std::vector<Key> keys;
    for (const std::string_view key : Split(text, ';')) {
        const std::vector<std::string_view> halves = Split(key, ':');
        if (halves.size() != 2) throw std::invalid_argument(fmt::format("\"{}\" is not a curve", text));
        ParseValue(halves[0], keys.emplace_back().time);
        ParseValue(halves[1], keys.back().value);
    }
    return Curve(std::move(keys));
}

float Curve::operator()(float time) const {
    if (keys_.empty()) return ease_ && time > 0 && time < 1 ? ease_(time) : Clamp01(time);
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // The checks above leave a time strictly between the first and last key, so there are at least
    // two keys and the search ends in range.
    size_t next = 1;
    while (keys_[next].time < time) ++next;
    const Key& from = keys_[next - 1];
    const Key& to = keys_[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // A cubic Hermite segment: a smooth step between the values, plus the slopes at both ends,
    // scaled by the span because they are per unit of time.
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (Slope(next - 1) * (1 - t) - Slope(next) * t);
}

// Flat at a peak or a valley, and else the harmonic mean of the two sides: that rules out overshoot.
float Curve::Slope(size_t index) const {
    const auto rise = [this](size_t i) {
        return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
    };
    // An end key has one side only, which is used twice; the mean of 3 and 3 is 3 again.
    const float before = rise(index == 0 ? 0 : index - 1);
    const float after = rise(index + 1 == keys_.size() ? index - 1 : index);
    // The test for 0 also keeps two flat sides from dividing 0 by 0. Slopes of 1 and 3 give 6 / 4
    // = 1.5, nearer to the flatter side.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

void ParseValue(std::string_view text, Wrap& wrap) {
    if (text != "once" && text != "loop" && text != "pingPong") {
        throw std::invalid_argument(fmt::format("\"{}\" is not once, loop or pingPong", text));
    }
    wrap = text == "once" ? Wrap::Once : text == "loop" ? Wrap::Loop : Wrap::PingPong;
}

float Wrapped(float progress, Wrap wrap) {
    if (wrap == Wrap::Once) return Clamp01(progress);
    if (wrap == Wrap::Loop) return progress - std::floor(progress);
    // Repeats every 2 and runs back in the second half: 1.25 gives 0.75, and 2.25 gives 0.25.
    return 1 - std::abs(1 - (progress - 2 * std::floor(progress / 2)));
}

}  // namespace lumaloo
