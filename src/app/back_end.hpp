#pragma once

namespace lumaloo {

/// Points the game at the server of its settings. When they name none, it starts one inside the game,
/// which no frame waits for and which stops with the world. Throws for an address or certificate that
/// cannot be used.
void ConnectBackEnd();

}  // namespace lumaloo
