/*
 * Bakes one score into a wave file: the score is read, mixed to a clip, encoded and written.
 * Faults travel as exceptions to main, which prints them and sets the exit code.
 */
#include <cstdio>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "bake/sound/mixer.hpp"
#include "bake/sound/score_reader.hpp"
#include "bake/sound/wave_file.hpp"

namespace lumaloo::sound {
namespace {

constexpr std::string_view kUsage = "usage: bake-sound SCORE.sound OUTPUT.wav\n";

std::optional<std::string> ReadText(const std::string& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void Bake(const std::string& scorePath, const std::string& wavePath) {
    const Clip clip = Mix(ReadScore(scorePath, ReadText));
    // Mix returns an empty clip when the peak is 0. This is tested before the output is opened, so
    // a silent score leaves an existing file as it was.
    if (clip.empty()) throw std::runtime_error(fmt::format("{}: nothing can be heard", scorePath));
    std::ofstream file(wavePath, std::ios::binary);
    // The flush makes a failed write visible to the check below, which also catches a failed open.
    file << EncodeWave(clip) << std::flush;
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be written", wavePath));
}

}  // namespace
}  // namespace lumaloo::sound

int main(int argc, char** argv) {
    if (argc != 3) {
        // Help that was asked for goes to stdout with code 0, wrong usage to stderr with 2; a
        // failed bake gives 1.
        const bool asked = argc == 2 && std::string_view(argv[1]) == "--help";
        fmt::print(asked ? stdout : stderr, "{}", lumaloo::sound::kUsage);
        return asked ? 0 : 2;
    }
    try {
        lumaloo::sound::Bake(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
