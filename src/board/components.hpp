#pragma once

namespace lumaloo {

/// Makes this floor's components known to templates.
void RegisterBoardComponents();

}  // namespace lumaloo
