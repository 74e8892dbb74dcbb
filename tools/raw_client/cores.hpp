#pragma once

#include <string>
#include <vector>

#include <sched.h>

namespace lumaloo {

/// Some of the machine's cores, to hold a thread to.
class CoreSet {
public:
    /// Those that the calling thread may run on.
    static CoreSet OfThisThread();

    size_t Count() const { return static_cast<size_t>(CPU_COUNT(&cores_)); }
    /// The first so many of them, by number, and those after.
    CoreSet First(size_t count) const;
    CoreSet After(size_t count) const;
    /// As "0-9" or "3, 5".
    std::string Text() const;
    /// Holds the calling thread to them: false when the system would not.
    bool HoldThisThread() const;

private:
    /// The numbers of the cores from the `skip`th on, `count` of them at most.
    CoreSet Range(size_t skip, size_t count) const;

    cpu_set_t cores_{};
};

/// Holds the calling thread to some cores while it lives, and then gives it back those that it had. A
/// thread or a program that it starts meanwhile starts on them, and keeps them.
class OnCores {
public:
    explicit OnCores(const CoreSet& cores);
    ~OnCores();

    OnCores(const OnCores&) = delete;
    OnCores& operator=(const OnCores&) = delete;

private:
    const CoreSet before_;
};

/// The cores that this thread may run on, split between a server and the benchmark's own clients, so
/// that what the clients do takes nothing from the server that they measure: a core for each of the
/// clients' threads, one for the player, and the rest for the server. With too few to leave the server
/// kLeastServerCores, they all share all of them.
struct CoreSplit {
    static constexpr size_t kLeastServerCores = 2;

    static CoreSplit For(size_t clientThreads);

    CoreSet server;
    /// One for each of the clients' threads.
    std::vector<CoreSet> clients;
    CoreSet player;
    bool shared = false;

    /// Where each runs, in a line.
    std::string Text() const;
};

}  // namespace lumaloo
