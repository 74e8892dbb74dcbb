#pragma once

#include <string>
#include <string_view>

namespace lumaloo {

/// Posts pay requests, any number at once. Their replies go to the log and no further.
class PayManager {
public:
    static void Send(std::string url, std::string bytes);
    static void SessionCompleted(bool success, std::string_view data);
    /// A reply is handled as it comes, so there is nothing to do each frame.
    static void Tick() {}
};

}  // namespace lumaloo
