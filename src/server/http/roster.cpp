/*
 * Lists the open connections under one mutex, and picks which to cut when room is short or time is
 * up. Admit adds an entry, at the cap only after CloseIdlest has removed another, and Leave takes
 * out what is still listed. Touch and SetBusy take no lock; the times they store decide which is
 * idlest. Sockets are shut down here but not closed, so each keeps its descriptor number for now.
 */
#include "server/http/roster.hpp"

#include <utility>

#include <sys/socket.h>

namespace lumaloo::server {

size_t ConnectionRoster::Open() const {
    const std::lock_guard lock(mutex_);
    return order_.size();
}

bool ConnectionRoster::Admit(Place& place, int socket) {
    // Stamped before it is listed, so that no other thread judges the newcomer by an older time.
    Touch(place);
    const std::lock_guard lock(mutex_);
    if (order_.size() >= most_ && CloseIdlest(kAnyNumber) == nullptr) return false;
    place.at_ = order_.insert(order_.end(), {&place, socket});
    return true;
}

bool ConnectionRoster::MakeRoomForFile(int below) {
    const std::lock_guard lock(mutex_);
    Place* closed = CloseIdlest(below);
    if (closed) closed->closedForFile_ = true;
    return closed != nullptr;
}

// The caller holds `mutex_`. With times 50, 20 and 20, the first 20 in the list goes, being the
// earlier admitted.
ConnectionRoster::Place* ConnectionRoster::CloseIdlest(int below) {
    auto idlest = order_.end();
    Clock::rep idlestMoved = 0;
    for (auto entry = order_.begin(); entry != order_.end(); ++entry) {
        // One being answered is never closed, nor one whose number a newcomer could not take.
        if (entry->socket >= below || entry->place->busy_) continue;
        const Clock::rep moved = entry->place->moved_.load(std::memory_order_relaxed);
        if (idlest == order_.end() || moved < idlestMoved) {
            idlest = entry;
            idlestMoved = moved;
        }
    }
    if (idlest == order_.end()) return nullptr;
    Place* closed = idlest->place;
    // Leave then finds no entry to erase a second time.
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
    // The mark is cleared as it is read, so it is reported once.
    return std::exchange(place.closedForFile_, false);
}

void ConnectionRoster::Sweep(Clock::duration interval) {
    const std::lock_guard lock(mutex_);
    const Clock::time_point now = Clock::now();
    // However many threads call, one sweep at most runs in each interval.
    if (now - lastSweep_ < interval) return;
    lastSweep_ = now;
    for (const Entry& entry : order_) {
        if (entry.place->Overdue(now)) shutdown(entry.socket, SHUT_RDWR);
    }
}

}  // namespace lumaloo::server
