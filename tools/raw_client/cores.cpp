/*
 * Reads which cores the calling thread may use, cuts that set into parts and binds threads to them
 * through Linux's affinity calls. CoreSplit::For gives the server the lowest cores, each client
 * thread one and the player the last, or lets all share the set when it is too small. OnCores
 * binds the current thread for a scope and then restores its earlier set.
 */
#include "cores.hpp"

#include <fmt/core.h>

namespace lumaloo {

CoreSet CoreSet::OfThisThread() {
    CoreSet set;
    // A failed query leaves an empty set, which HoldThisThread declines to apply.
    if (sched_getaffinity(0, sizeof set.cores_, &set.cores_) != 0) CPU_ZERO(&set.cores_);
    return set;
}

CoreSet CoreSet::Range(size_t skip, size_t count) const {
    CoreSet set;
    size_t seen = 0;
    for (int core = 0; core < CPU_SETSIZE && set.Count() < count; ++core) {
        if (!CPU_ISSET(core, &cores_)) continue;
        // Of cores 2, 3, 5 and 7, skipping 1 and counting 2 gives 3 and 5.
        if (seen++ >= skip) CPU_SET(core, &set.cores_);
    }
    return set;
}

CoreSet CoreSet::First(size_t count) const {
    return Range(0, count);
}

CoreSet CoreSet::After(size_t count) const {
    return Range(count, CPU_SETSIZE);
}

std::string CoreSet::Text() const {
    std::string text;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (!CPU_ISSET(core, &cores_)) continue;
        int last = core;
        while (last + 1 < CPU_SETSIZE && CPU_ISSET(last + 1, &cores_)) ++last;
        text += text.empty() ? "" : ", ";
        text += last == core ? fmt::format("{}", core) : fmt::format("{}-{}", core, last);
        // Continues behind the run just written: cores 0, 1, 2 and 5 read "0-2, 5".
        core = last;
    }
    return text;
}

bool CoreSet::HoldThisThread() const {
    return Count() > 0 && sched_setaffinity(0, sizeof cores_, &cores_) == 0;
}

OnCores::OnCores(const CoreSet& cores) : before_(CoreSet::OfThisThread()) {
    cores.HoldThisThread();
}

OnCores::~OnCores() {
    before_.HoldThisThread();
}

CoreSplit CoreSplit::For(size_t clientThreads) {
    const CoreSet all = CoreSet::OfThisThread();
    CoreSplit split;
    if (all.Count() < clientThreads + 1 + kLeastServerCores) {
        split = {.server = all, .clients = std::vector(clientThreads, all), .player = all, .shared = true};
        return split;
    }
    const size_t serverCores = all.Count() - clientThreads - 1;
    split.server = all.First(serverCores);
    // Where 8 cores, 0 to 7, suffice for 3 client threads, the server gets 0-3, the clients 4, 5
    // and 6, and the player 7.
    for (size_t i = 0; i < clientThreads; ++i) split.clients.push_back(all.After(serverCores + i).First(1));
    split.player = all.After(serverCores + clientThreads);
    return split;
}

std::string CoreSplit::Text() const {
    if (shared) {
        return fmt::format(
            "{} cores are too few to give the server {} of its own, each of the {} client threads one and "
            "the player one: they all share them",
            server.Count(), kLeastServerCores, clients.size());
    }
    std::string clientCores;
    for (const CoreSet& cores : clients) clientCores += (clientCores.empty() ? "" : ", ") + cores.Text();
    return fmt::format(
        "the server runs on cores {}, the client threads on {}, one each, and the player on {}",
        server.Text(), clientCores, player.Text());
}

}  // namespace lumaloo
