#include "server/http/roster.hpp"

#include <algorithm>

namespace lumaloo::server {

size_t ConnectionRoster::Open() const {
    const std::lock_guard lock(mutex_);
    return order_.size();
}

bool ConnectionRoster::Admit(Place& place, Closer closer) {
    const std::lock_guard lock(mutex_);
    if (order_.size() >= most_) {
        const auto idle =
            std::ranges::find_if(order_, [](const Entry& entry) { return !entry.place->busy_; });
        if (idle == order_.end()) return false;
        idle->place->at_.reset();
        idle->closer();
        order_.erase(idle);
    }
    place.at_ = order_.insert(order_.end(), {&place, std::move(closer)});
    return true;
}

void ConnectionRoster::Touch(Place& place) {
    const std::lock_guard lock(mutex_);
    if (place.at_) order_.splice(order_.end(), order_, *place.at_);
}

void ConnectionRoster::SetBusy(Place& place, bool busy) {
    const std::lock_guard lock(mutex_);
    place.busy_ = busy;
    if (place.at_) order_.splice(order_.end(), order_, *place.at_);
}

void ConnectionRoster::Leave(Place& place) {
    const std::lock_guard lock(mutex_);
    if (place.at_) order_.erase(*place.at_);
    place.at_.reset();
}

void ConnectionRoster::Sweep(Clock::duration interval) {
    const std::lock_guard lock(mutex_);
    const Clock::time_point now = Clock::now();
    if (now - lastSweep_ < interval) return;
    lastSweep_ = now;
    for (const Entry& entry : order_) {
        if (entry.place->Overdue(now)) entry.closer();
    }
}

}  // namespace lumaloo::server
