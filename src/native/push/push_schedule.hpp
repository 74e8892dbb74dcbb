#pragma once

#include <string>
#include <vector>

#include "engine/core/maybe.hpp"
#include "native/push/ios_notification.hpp"

namespace lumaloo {

/// The schedule of local notifications: the reminders of the PushMessage table, and one for the moment
/// when the stamina is full again. Both forms log a failure and never throw.
class DictSystemPushMessageBlo {
public:
    /// For Android: a JSON array, which is empty after a failure.
    static std::string getPushMsg();
    /// For iOS: nothing after a failure.
    static Maybe<std::vector<iOSNotification>> getIOSPushMsg();
};

}  // namespace lumaloo
