#pragma once

namespace lumaloo::server {

class EventLoop;

/// Marks a stretch of an answer in which its thread waits rather than works, as on the database or the
/// disk. Its port may then start another thread, since this one leaves its core to others. On a thread
/// that is no port's it does nothing.
class AnswerWaits {
public:
    AnswerWaits();
    ~AnswerWaits();

    AnswerWaits(const AnswerWaits&) = delete;
    AnswerWaits& operator=(const AnswerWaits&) = delete;

private:
    EventLoop* loop_;
};

}  // namespace lumaloo::server
