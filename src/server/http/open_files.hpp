#pragma once

#include <cstddef>

namespace lumaloo::server {

/// Files that the process may need beside its connections: the database and its journal, the ports and
/// a spare for each, the loops' own, one for each version of the package being sent, and those of the
/// game when the server runs inside it.
inline constexpr size_t kFilesBesideConnections = 256;

/// Raises the soft limit on open files, as far as the hard one allows, so that this many connections fit
/// beside the rest. Returns how many do.
size_t MakeRoomForConnections(size_t connections);

/// One beyond the highest number that a new descriptor may take now: the soft limit on open files, which
/// another process may have lowered below numbers already in use. A descriptor at or beyond it frees no
/// number for a new one when it closes.
int FileNumberLimit();

}  // namespace lumaloo::server
