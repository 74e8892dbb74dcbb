#pragma once

namespace lumaloo {

/// Makes this floor's components known to templates.
void RegisterShellComponents();

}  // namespace lumaloo
