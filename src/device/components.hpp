#pragma once

namespace lumaloo {

/// Makes the phone's components known to templates.
void RegisterDeviceComponents();

}  // namespace lumaloo
