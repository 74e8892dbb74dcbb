#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace lumaloo {

/// A queue that one thread may fill while another empties it. Its lock is held for one operation.
template <class T>
class LockedQueue {
public:
    void Enqueue(T item) {
        const std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }

    std::optional<T> Dequeue() {
        const std::lock_guard lock(mutex_);
        if (items_.empty()) return {};
        std::optional<T> oldest = std::move(items_.front());
        items_.pop_front();
        return oldest;
    }

    size_t Count() const {
        const std::lock_guard lock(mutex_);
        return items_.size();
    }

    void Clear() {
        const std::lock_guard lock(mutex_);
        items_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::deque<T> items_;
};

}  // namespace lumaloo
