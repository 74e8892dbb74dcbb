/*
 * Ties child programs to the lifetime of an object, and uses that to run a private X server whose
 * screen can be watched. The screen's constructor learns the display number from the server
 * through a pipe and puts it into this process's environment, where programs spawned later inherit
 * it. The object keeps a connection of its own for reading the centre pixel and unmapping windows.
 * Make the screen before the programs that should appear on it.
 */
#pragma once

// For the benchmarks that watch real windows: programs that run until they are dropped, and an X
// server of their own on a free display. It needs Xvfb.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumaloo::bench {

using Arguments = std::vector<std::string>;
using Seconds = std::chrono::duration<double>;

/// Runs until it is destroyed.
class Process {
public:
    explicit Process(Arguments arguments) {
        std::vector<char*> pointers;
        for (std::string& argument : arguments) pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        // On failure the constructor throws and the destructor does not run, so `kill` is not
        // called with the initial id of 0, which would signal this whole process group.
        if (posix_spawnp(&id_, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0)
            throw std::runtime_error("cannot run " + arguments[0]);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        kill(id_, SIGTERM);
        // Blocks until the child has exited and reaps it, so that no zombie is left behind.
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

    pid_t Id() const { return id_; }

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
        // The child has its own copy of the write end. Were this one left open, the read below
        // would not see end of file if Xvfb died without writing, and would hang.
        close(ends[1]);
        char number[16] = {};
        // Reading one byte less than the buffer holds keeps the final zero that `atoi` needs:
        // "99\n" gives 99, and so the display ":99".
        const bool started = read(ends[0], number, sizeof number - 1) > 0;
        close(ends[0]);
        if (!started) throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", fmt::format(":{}", std::atoi(number)).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        display_ = XOpenDisplay(nullptr);
        if (!display_) throw std::runtime_error("cannot open the display");
    }
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    // The body runs before the members are destroyed, so the connection closes while the server is
    // still running.
    ~VirtualScreen() { XCloseDisplay(display_); }

    void WaitUntilLit(bool lit) const {
        using namespace std::chrono_literals;
        const auto limit = std::chrono::steady_clock::now() + 20s;
        while (CentreIsLit() != lit) {
            if (std::chrono::steady_clock::now() > limit)
                throw std::runtime_error("the screen does not change");
            std::this_thread::sleep_for(1ms);
        }
    }

    /// Takes the program's windows off the screen, as a window manager does when it minimises them:
    /// the program hears that they are hidden and minimised. Throws when it has none.
    void Minimise(const Process& process) const {
        const Atom processId = XInternAtom(display_, "_NET_WM_PID", False);
        ::Window root = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
        int found = 0;
        for (unsigned i = 0; i < count; ++i) {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* value = nullptr;
            XGetWindowProperty(display_, children[i], processId, 0, 1, False, XA_CARDINAL, &type, &format,
                               &items, &after, &value);
            // Xlib hands over 32-bit properties as an array of `long`, whatever the size of
            // `long`, hence the cast. A window without the property leaves `value` null and is
            // passed over.
            if (value && items == 1 &&
                *reinterpret_cast<unsigned long*>(value) == static_cast<unsigned long>(process.Id())) {
                XUnmapWindow(display_, children[i]);
                ++found;
            }
            if (value) XFree(value);
        }
        if (children) XFree(children);
        // Waits until the server has handled the unmap requests, which Xlib would otherwise only
        // have queued.
        XSync(display_, False);
        if (found == 0) throw std::runtime_error("the program has no window to minimise");
    }

private:
    bool CentreIsLit() const {
        // Fetches just the middle pixel of the 1280x1024 screen; the mask below keeps its 24
        // colour bits.
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), 640, 512, 1, 1, AllPlanes, ZPixmap);
        const bool lit = (XGetPixel(image, 0, 0) & 0xffffff) != 0;
        XDestroyImage(image);
        return lit;
    }

    std::optional<Process> server_;
    Display* display_ = nullptr;
};

}  // namespace lumaloo::bench
