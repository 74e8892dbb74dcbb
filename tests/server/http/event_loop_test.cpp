#include "server/http/event_loop.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace lumaloo::server {
namespace {

using namespace std::chrono_literals;
using Readiness = EventLoop::Readiness;
using Standing = EventLoop::Standing;

/// The turns that the loop has given, by the name of whoever had each, up to a most.
class Turns {
public:
    explicit Turns(size_t most) : most_(most) {}

    /// The turn's number, from 0.
    size_t Note(const std::string& name) {
        const std::lock_guard lock(mutex_);
        names_.push_back(name);
        return names_.size() - 1;
    }
    /// Whether the one who had that turn may ask for another.
    bool More(size_t turn) const { return turn + 1 < most_; }
    std::vector<std::string> Names() const {
        const std::lock_guard lock(mutex_);
        return names_;
    }
    size_t Count() const { return Names().size(); }
    bool Over() const { return Count() >= most_; }

private:
    const size_t most_;
    mutable std::mutex mutex_;
    std::vector<std::string> names_;
};

/// A descriptor that is always ready either way, since an event counter that holds a count can be read
/// and written, and a turn on it takes nothing from it. Each turn is noted, and another asked for; what is
/// given to do in a turn is done before that.
class AlwaysReady final : public Watcher {
public:
    AlwaysReady(EventLoop& loop, Turns& turns, std::string name, Readiness readiness, Standing standing)
        : loop_(loop),
          turns_(turns),
          name_(std::move(name)),
          readiness_(readiness),
          standing_(standing),
          descriptor_(eventfd(1, EFD_NONBLOCK | EFD_CLOEXEC)) {}
    ~AlwaysReady() { close(descriptor_); }

    AlwaysReady(const AlwaysReady&) = delete;
    AlwaysReady& operator=(const AlwaysReady&) = delete;

    void Watch() { loop_.Watch(descriptor_, *this, readiness_, standing_); }
    void OnReady() override {
        const size_t turn = turns_.Note(name_);
        if (inTurn) inTurn(turn);
        if (turns_.More(turn)) Watch();
    }

    std::function<void(size_t turn)> inTurn;

private:
    EventLoop& loop_;
    Turns& turns_;
    const std::string name_;
    const Readiness readiness_;
    const Standing standing_;
    const int descriptor_;
};

/// A loop of one thread, so that its turns come one after another, and those who take them.
class Loop : public ::testing::Test {
protected:
    ~Loop() override { loop_.Stop(); }

    AlwaysReady& Add(const std::string& name, Readiness readiness, Standing standing) {
        return *ready_.emplace_back(std::make_unique<AlwaysReady>(loop_, turns_, name, readiness, standing));
    }

    bool AwaitTurns(size_t count) const {
        for (auto waited = 0ms; turns_.Count() < count && waited < 5s; waited += 1ms)
            std::this_thread::sleep_for(1ms);
        return turns_.Count() >= count;
    }

    static constexpr size_t kTurns = 400;
    Turns turns_{kTurns};
    /// Declared before the loop, so that they outlive its thread.
    std::vector<std::unique_ptr<AlwaysReady>> ready_;
    EventLoop loop_{1, 10ms, [] {}};
};

TEST_F(Loop, GivesEachRegularATurnAsOftenAsAnyOtherAndHalfOfThemAllHoweverManyNewcomersAreReady) {
    for (int i = 0; i < 3; ++i) {
        Add("reader " + std::to_string(i), Readiness::Readable, Standing::Regular).Watch();
        Add("writer " + std::to_string(i), Readiness::Writable, Standing::Regular).Watch();
    }
    for (int i = 0; i < 8; ++i)
        Add("newcomer " + std::to_string(i), Readiness::Readable, Standing::Newcomer).Watch();
    loop_.Start();
    ASSERT_TRUE(AwaitTurns(kTurns));

    // Those who were still there when the turns ran out have one more each, in no order of the loop's.
    std::vector<std::string> names = turns_.Names();
    names.resize(kTurns);
    std::map<std::string, int> regulars;
    int newcomers = 0;
    for (const std::string& name : names) name.starts_with("newcomer") ? ++newcomers : ++regulars[name];
    int least = kTurns, most = 0, all = 0;
    for (const auto& [name, count] : regulars) {
        least = std::min(least, count);
        most = std::max(most, count);
        all += count;
    }
    // Readers and writers take their turns in one round; the newcomers, all ready, take every other turn.
    EXPECT_EQ(regulars.size(), 6U);
    EXPECT_LE(most - least, 1) << least << " to " << most;
    EXPECT_GE(all, newcomers - 1);
}

TEST_F(Loop, TakesANewcomerNextHoweverManyRegularsAreReady) {
    AlwaysReady& newcomer = Add("newcomer", Readiness::Readable, Standing::Newcomer);
    for (int i = 0; i < 10; ++i) {
        Add("reader " + std::to_string(i), Readiness::Readable, Standing::Regular).Watch();
        Add("writer " + std::to_string(i), Readiness::Writable, Standing::Regular).Watch();
    }
    // Once every regular has had a few turns, one of them lets the newcomer in, within its own turn.
    std::atomic<size_t> armed = 0;
    ready_[1]->inTurn = [&](size_t turn) {
        if (turn < kTurns / 4 || armed != 0) return;
        newcomer.Watch();
        armed = turn;
    };
    loop_.Start();
    ASSERT_TRUE(AwaitTurns(kTurns));

    const std::vector<std::string> names = turns_.Names();
    const auto taken = std::ranges::find(names, "newcomer");
    ASSERT_NE(taken, names.end());
    // Next: behind every regular that was ready, it would have waited for 20 turns.
    EXPECT_EQ(taken - names.begin(), static_cast<std::ptrdiff_t>(armed) + 1);
}

}  // namespace
}  // namespace lumaloo::server
