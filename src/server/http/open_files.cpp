#include "server/http/open_files.hpp"

#include <algorithm>

#include <sys/resource.h>

namespace lumaloo::server {

size_t MakeRoomForConnections(size_t connections) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return connections;
    const rlim_t wanted = connections + kFilesBesideConnections;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < wanted) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= wanted) return connections;
    return limit.rlim_cur > kFilesBesideConnections ? limit.rlim_cur - kFilesBesideConnections : 1;
}

}  // namespace lumaloo::server
