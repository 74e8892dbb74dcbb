/*
 * Packs a clip into a WAV file held in memory, with the header first and then the samples, one
 * frame after another with the channels side by side. The sizes in the header are computed from
 * the clip before any sample is written, so all channels must be as long as the first, and there
 * must be at least one.
 */
#include "bake/sound/wave_file.hpp"

#include <algorithm>
#include <cstdint>

namespace lumaloo::sound {
namespace {

constexpr std::size_t kSampleBytes = 2;
constexpr std::size_t kFormatBytes = 16;
// The header's 44 bytes without the leading "RIFF" and the size field itself.
constexpr std::size_t kHeaderBytesAfterSize = 36;
constexpr std::size_t kPlainSamplesFormat = 1;

void AppendLittleEndian(std::string& bytes, std::size_t value, std::size_t width) {
    // The lowest byte goes first, so 44100 in 4 bytes becomes 44 AC 00 00 in hexadecimal.
    for (std::size_t i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

std::string EncodeWave(const Clip& clip) {
    const std::size_t frames = clip.front().size();
    const std::size_t frameBytes = clip.size() * kSampleBytes;

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderBytesAfterSize + frames * frameBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatBytes, 4);
    AppendLittleEndian(bytes, kPlainSamplesFormat, 2);
    AppendLittleEndian(bytes, clip.size(), 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * frameBytes, 4);
    AppendLittleEndian(bytes, frameBytes, 2);
    AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, frames * frameBytes, 4);

    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (const Signal& channel : clip) {
            // Clamping keeps loud peaks from wrapping round to the opposite sign. Scaling by 32767
            // both ways leaves -32768 unused.
            const long sample = std::lround(std::clamp(channel[frame], -1.0, 1.0) * INT16_MAX);
            AppendLittleEndian(bytes, static_cast<std::uint16_t>(sample), kSampleBytes);
        }
    }
    return bytes;
}

}  // namespace lumaloo::sound
