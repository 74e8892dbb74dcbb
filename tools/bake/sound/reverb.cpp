#include "bake/sound/reverb.hpp"

#include <array>

#include "bake/sound/filter.hpp"

namespace lumaloo::sound {
namespace {

// The lengths are primes, so that echoes seldom fall together and the room has no pitch of its own.
constexpr std::array<std::size_t, 4> kDiffuserSamples{131, 211, 337, 479};
constexpr std::array<std::size_t, 8> kEchoSamples{887, 1061, 1277, 1493, 1759, 2011, 2347, 2687};
constexpr double kDiffusion = 0.62;
constexpr double kBrightness = 0.7;  // The share of the newest sample in each echo's smoothing.
constexpr double kLowestHertz = 220;
constexpr double kOutputGain = 0.35;

class Delay {
public:
    explicit Delay(std::size_t samples) : buffer_(samples) {}

    double Oldest() const { return buffer_[position_]; }
    void Push(double value) {
        buffer_[position_] = value;
        if (++position_ == buffer_.size()) position_ = 0;
    }

private:
    Signal buffer_;
    std::size_t position_ = 0;
};

// Smears a sample in time without colouring it.
double Diffuse(Delay& delay, double input) {
    const double delayed = delay.Oldest();
    const double stored = input + kDiffusion * delayed;
    delay.Push(stored);
    return delayed - kDiffusion * stored;
}

// Feeds every echo into every other and keeps their energy: a Hadamard transform.
void Scatter(std::array<double, kEchoSamples.size()>& echoes) {
    for (std::size_t stride = 1; stride < echoes.size(); stride *= 2) {
        for (std::size_t i = 0; i < echoes.size(); ++i) {
            if (i & stride) continue;
            const double first = echoes[i];
            const double second = echoes[i + stride];
            echoes[i] = (first + second) / std::numbers::sqrt2;
            echoes[i + stride] = (first - second) / std::numbers::sqrt2;
        }
    }
}

}  // namespace

void AddReverb(Clip& clip, const Signal& sent, double decaySeconds) {
    std::vector<Delay> diffusers(kDiffuserSamples.begin(), kDiffuserSamples.end());
    std::vector<Delay> lines(kEchoSamples.begin(), kEchoSamples.end());
    std::array<double, kEchoSamples.size()> losses{};
    std::array<double, kEchoSamples.size()> smoothed{};
    for (std::size_t line = 0; line < lines.size(); ++line) {
        losses[line] = DecayFactor(static_cast<double>(kEchoSamples[line]), decaySeconds);
    }

    Filter rumble(kLowestHertz);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        double input = rumble.Split(sent[i]).high;
        for (Delay& diffuser : diffusers) input = Diffuse(diffuser, input);

        std::array<double, kEchoSamples.size()> echoes{};
        for (std::size_t line = 0; line < lines.size(); ++line) {
            smoothed[line] += kBrightness * (lines[line].Oldest() - smoothed[line]);
            echoes[line] = smoothed[line] * losses[line];
            // Each side hears other echoes, which makes the room wide.
            clip[line % clip.size()][i] += kOutputGain * echoes[line];
        }
        Scatter(echoes);
        for (std::size_t line = 0; line < lines.size(); ++line) lines[line].Push(input + echoes[line]);
    }
}

}  // namespace lumaloo::sound
