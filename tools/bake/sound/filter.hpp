#pragma once

#include "bake/sound/signal.hpp"

namespace lumaloo::sound {

// A two-pole state-variable filter. It stays stable when it is retuned between any two samples.
class Filter {
public:
    struct Bands {
        double low;
        double middle;
        double high;
    };

    static constexpr double kFlatResonance = std::numbers::sqrt2 / 2;

    explicit Filter(double hertz, double resonance = kFlatResonance) : damping_(1 / resonance) {
        Tune(hertz);
    }

    void Tune(double hertz) { step_ = std::tan(std::numbers::pi * hertz / kSampleRate); }

    // The three bands add up to the input.
    Bands Split(double input) {
        const double high = (input - (damping_ + step_) * band_ - low_) / (1 + step_ * (damping_ + step_));
        const double band = band_ + step_ * high;
        const double low = low_ + step_ * band;
        band_ = band + step_ * high;
        low_ = low + step_ * band;
        return {low, damping_ * band, high};
    }

private:
    double damping_;
    double step_ = 0;
    double band_ = 0;
    double low_ = 0;
};

}  // namespace lumaloo::sound
