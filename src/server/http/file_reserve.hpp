#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

namespace lumaloo::server {

/// Descriptors that the ports hold in reserve, so that a port still takes a newcomer when no file is left
/// to open: one is closed for the newcomer's socket to take its number, and the connection idle longest is
/// closed to give it back. Every connection's socket is closed through the reserve, and one that closes
/// while the reserve is short becomes one of it in the same step (dup3 over its number). So no other
/// thread's open or accept can take the number in between, and the reserve comes back whatever else the
/// process opens at the time.
class FileReserve {
public:
    /// A port that waits for the reserve to come back before it takes another newcomer.
    class Waiter {
    public:
        /// Once for each wait, on the thread that brought a descriptor back, and under the reserve's lock:
        /// it may do no more than let the port take newcomers again.
        virtual void OnReserveBack() = 0;

    protected:
        ~Waiter() = default;
    };

    /// Holds `size` descriptors, as many as can be opened.
    explicit FileReserve(size_t size);
    ~FileReserve();

    FileReserve(const FileReserve&) = delete;
    FileReserve& operator=(const FileReserve&) = delete;

    /// Closes the lowest-numbered one of the reserve, so that the next file opened takes its number: false
    /// when none is held.
    bool GiveUp();
    /// Whether a connection is to be closed to give the reserve a descriptor back: it is short by more than
    /// the connections already closed for it will give. Counts one more as owed when so; `Forgive` takes it
    /// back if no connection could be closed.
    bool Owe();
    void Forgive();
    /// Closes a connection's socket, or keeps its number as one of the reserve while the reserve is short.
    /// `owed` tells that the connection was closed to give the reserve a descriptor back.
    void Close(int socket, bool owed = false);
    /// Fills the reserve from the files that are free, now and then, since others than connections close.
    void TopUp();
    /// Until a descriptor of the reserve is held again, or the wait is ended. False, and not waiting, when
    /// one is held already.
    bool Await(Waiter& waiter);
    /// Before the waiter goes.
    void Forget(Waiter& waiter);

    size_t Held() const { return held_; }

private:
    /// Under the lock: takes `descriptor` into the reserve, and tells those that wait for it.
    void Keep(int descriptor);

    const size_t size_;
    std::mutex mutex_;
    /// What every descriptor of the reserve is a copy of, or -1. It is kept apart, so that a socket can be
    /// made one of the reserve when the reserve holds none.
    int pattern_ = -1;
    std::vector<int> descriptors_;
    /// How many it holds, read without the lock by every closing connection, which takes the lock only
    /// while the reserve is short.
    std::atomic<size_t> held_ = 0;
    /// Connections closed to give the reserve a descriptor back, whose sockets have not closed yet.
    size_t owed_ = 0;
    std::vector<Waiter*> waiters_;
};

}  // namespace lumaloo::server
