#include "server/http/roster.hpp"

#include <algorithm>
#include <utility>

#include <sys/socket.h>

namespace lumaloo::server {

size_t ConnectionRoster::Open() const {
    const std::lock_guard lock(mutex_);
    return order_.size();
}

bool ConnectionRoster::Admit(Place& place, int socket) {
    Touch(place);
    const std::lock_guard lock(mutex_);
    if (order_.size() >= most_ && CloseIdlest() == nullptr) return false;
    place.at_ = order_.insert(order_.end(), {&place, socket});
    return true;
}

bool ConnectionRoster::MakeRoomForFile() {
    const std::lock_guard lock(mutex_);
    Place* closed = CloseIdlest();
    if (closed) closed->closedForFile_ = true;
    return closed != nullptr;
}

ConnectionRoster::Place* ConnectionRoster::CloseIdlest() {
    const auto idlest = std::ranges::min_element(order_, [](const Entry& a, const Entry& b) {
        // One that is busy is never the idlest.
        return std::pair(a.place->busy_.load(), a.place->moved_.load()) <
               std::pair(b.place->busy_.load(), b.place->moved_.load());
    });
    if (idlest == order_.end() || idlest->place->busy_) return nullptr;
    Place* closed = idlest->place;
    closed->at_.reset();
    shutdown(idlest->socket, SHUT_RDWR);
    order_.erase(idlest);
    return closed;
}

void ConnectionRoster::Touch(Place& place) {
    place.moved_.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
}

void ConnectionRoster::SetBusy(Place& place, bool busy) {
    place.busy_ = busy;
    Touch(place);
}

bool ConnectionRoster::Leave(Place& place) {
    const std::lock_guard lock(mutex_);
    if (place.at_) order_.erase(*place.at_);
    place.at_.reset();
    return std::exchange(place.closedForFile_, false);
}

void ConnectionRoster::Sweep(Clock::duration interval) {
    const std::lock_guard lock(mutex_);
    const Clock::time_point now = Clock::now();
    if (now - lastSweep_ < interval) return;
    lastSweep_ = now;
    for (const Entry& entry : order_) {
        if (entry.place->Overdue(now)) shutdown(entry.socket, SHUT_RDWR);
    }
}

}  // namespace lumaloo::server
