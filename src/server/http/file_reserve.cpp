#include "server/http/file_reserve.hpp"

#include <algorithm>
#include <utility>

#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace lumaloo::server {

FileReserve::FileReserve(size_t size) : size_(size) {
    descriptors_.reserve(size_);
    TopUp();
}

FileReserve::~FileReserve() {
    for (const int descriptor : descriptors_) close(descriptor);
    if (pattern_ >= 0) close(pattern_);
}

bool FileReserve::GiveUp() {
    int descriptor = -1;
    {
        const std::lock_guard lock(mutex_);
        if (descriptors_.empty()) return false;
        // The lowest, since one beyond a limit lowered since it was kept frees no number that a newcomer
        // can take.
        const auto lowest = std::ranges::min_element(descriptors_);
        descriptor = *lowest;
        descriptors_.erase(lowest);
        held_ = descriptors_.size();
    }
    close(descriptor);
    return true;
}

bool FileReserve::Owe() {
    const std::lock_guard lock(mutex_);
    if (owed_ >= size_ - descriptors_.size()) return false;
    ++owed_;
    return true;
}

void FileReserve::Forgive() {
    const std::lock_guard lock(mutex_);
    if (owed_ > 0) --owed_;
}

void FileReserve::Close(int socket, bool owed) {
    // Almost always the reserve is whole, and a socket closes as any other.
    if (!owed && held_ >= size_) {
        close(socket);
        return;
    }
    const std::lock_guard lock(mutex_);
    if (owed && owed_ > 0) --owed_;
    // The socket closes and its number becomes a copy of the pattern at once. That fails for a number that
    // is beyond the limit, should the limit have been lowered since the socket was opened.
    if (descriptors_.size() < size_ && pattern_ >= 0 && dup3(pattern_, socket, O_CLOEXEC) == socket) {
        Keep(socket);
    } else {
        close(socket);
    }
}

void FileReserve::TopUp() {
    if (held_ >= size_) return;
    const std::lock_guard lock(mutex_);
    // Made as soon as a file is free, should there have been none at the start.
    if (pattern_ < 0) pattern_ = eventfd(0, EFD_CLOEXEC);
    while (descriptors_.size() < size_ && pattern_ >= 0) {
        const int descriptor = fcntl(pattern_, F_DUPFD_CLOEXEC, 0);
        if (descriptor < 0) break;
        Keep(descriptor);
    }
}

void FileReserve::Keep(int descriptor) {
    descriptors_.push_back(descriptor);
    held_ = descriptors_.size();
    // Told under the lock, so that a waiter that has been forgotten is never told.
    for (Waiter* waiter : std::exchange(waiters_, {})) waiter->OnReserveBack();
}

bool FileReserve::Await(Waiter& waiter) {
    const std::lock_guard lock(mutex_);
    if (!descriptors_.empty()) return false;
    if (std::ranges::find(waiters_, &waiter) == waiters_.end()) waiters_.push_back(&waiter);
    return true;
}

void FileReserve::Forget(Waiter& waiter) {
    const std::lock_guard lock(mutex_);
    std::erase(waiters_, &waiter);
}

}  // namespace lumaloo::server
