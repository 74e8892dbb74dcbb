// How soon the game shows its first frame, beside a bare window, and what its login screen costs at
// rest. Everything is measured from outside, on an X server of its own: it needs Xvfb.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/files/files.hpp"

namespace {

using namespace std::chrono_literals;
using Arguments = std::vector<std::string>;
using Seconds = std::chrono::duration<double>;

constexpr int kRounds = 9;
constexpr Seconds kSettling = 3s;
constexpr Seconds kResting = 10s;

/// Runs until it is destroyed.
class Process {
public:
    explicit Process(Arguments arguments) {
        std::vector<char*> pointers;
        for (std::string& argument : arguments) pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        if (posix_spawnp(&id_, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0)
            throw std::runtime_error("cannot run " + arguments[0]);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
    }

    /// Of all its threads.
    Seconds ProcessorTime() const {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(id_, &clock);
        clock_gettime(clock, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }

private:
    pid_t id_ = 0;
};

/// A black screen on a free display, which the programs started afterwards use.
class VirtualScreen {
public:
    VirtualScreen() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
        server_.emplace(Arguments{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                  "1280x1024x24", "-br", "-noreset"});
        close(ends[1]);
        char number[16] = {};
        if (read(ends[0], number, sizeof number - 1) <= 0) throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", fmt::format(":{}", std::atoi(number)).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        display_ = XOpenDisplay(nullptr);
        if (!display_) throw std::runtime_error("cannot open the display");
    }
    ~VirtualScreen() { XCloseDisplay(display_); }

    void WaitUntilLit(bool lit) const {
        const auto limit = std::chrono::steady_clock::now() + 20s;
        while (CentreIsLit() != lit) {
            if (std::chrono::steady_clock::now() > limit)
                throw std::runtime_error("the screen does not change");
            std::this_thread::sleep_for(1ms);
        }
    }

private:
    bool CentreIsLit() const {
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), 640, 512, 1, 1, AllPlanes, ZPixmap);
        const bool lit = (XGetPixel(image, 0, 0) & 0xffffff) != 0;
        XDestroyImage(image);
        return lit;
    }

    std::optional<Process> server_;
    Display* display_ = nullptr;
};

double SecondsToFirstFrame(const VirtualScreen& screen, const Arguments& program) {
    screen.WaitUntilLit(false);
    const auto start = std::chrono::steady_clock::now();
    const Process process(program);
    screen.WaitUntilLit(true);
    return Seconds(std::chrono::steady_clock::now() - start).count();
}

double ShareOfACoreAtRest(const Arguments& program) {
    const Process process(program);
    std::this_thread::sleep_for(kSettling);
    const Seconds before = process.ProcessorTime();
    std::this_thread::sleep_for(kResting);
    return (process.ProcessorTime() - before) / kResting;
}

}  // namespace

int main() try {
    std::string dataDir = std::filesystem::temp_directory_path() / "lumaloo-startup-XXXXXX";
    if (!mkdtemp(dataDir.data())) throw std::runtime_error("cannot make a folder");
    const std::string bare = lumaloo::ProgramFolder() + "/bare_window";
    const Arguments game{lumaloo::ProgramFolder() + "/lumaloo", "--size", "540x960", "--data-dir", dataDir};

    struct Contender {
        const char* name;
        Arguments program;
        std::vector<double> seconds;
    };
    Contender contenders[] = {{"bare window, no renderer", {bare}},
                              {"bare window with a renderer", {bare, "renderer"}},
                              {"the game, first start ever", game},
                              {"the game, a later start", game}};
    const VirtualScreen screen;
    // Taking turns, they all meet the same noise.
    for (int round = 0; round < kRounds; ++round) {
        std::filesystem::remove_all(dataDir);
        for (Contender& contender : contenders)
            contender.seconds.push_back(SecondsToFirstFrame(screen, contender.program));
    }
    fmt::print("First frame, the best and the median of {}:\n", kRounds);
    for (Contender& contender : contenders) {
        std::ranges::sort(contender.seconds);
        fmt::print("  {:30}{:.3f} s  {:.3f} s\n", contender.name, contender.seconds[0],
                   contender.seconds[kRounds / 2]);
    }
    fmt::print("The login screen at rest: {:.1f}% of a core\n", 100 * ShareOfACoreAtRest(game));
    std::filesystem::remove_all(dataDir);
} catch (const std::exception& error) {
    fmt::print(stderr, "startup_bench: {}\n", error.what());
    return EXIT_FAILURE;
}
