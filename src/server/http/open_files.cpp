/*
 * Fits the soft limit on open files to the connections wanted, and reads that limit as a bound on
 * descriptor numbers.
 */
#include "server/http/open_files.hpp"

#include <algorithm>
#include <limits>

#include <sys/resource.h>

namespace lumaloo::server {

size_t MakeRoomForConnections(size_t connections) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return connections;
    // For 1000 connections, 1256 files are wanted; with a hard limit of 1024, 1024 - 256 = 768
    // connections fit.
    const rlim_t wanted = connections + kFilesBesideConnections;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < wanted) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
        // If the raise fails, `limit` keeps the value in force, and the count below rests on that.
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= wanted) return connections;
    return limit.rlim_cur > kFilesBesideConnections ? limit.rlim_cur - kFilesBesideConnections : 1;
}

int FileNumberLimit() {
    constexpr int kNone = std::numeric_limits<int>::max();
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kNone;
    return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, kNone));
}

}  // namespace lumaloo::server
