/*
 * Drives two event systems through one kind of listener: a queue that holds fired events until its
 * Update, and a keyed bus that calls its handlers within SendEvent. The handlers append to a
 * string, so the order and number of calls can be read from it. Handlers in both stop being called
 * once their owner is gone. The two differ on errors: the queue carries on with the next handler,
 * while the bus stops and passes the error to the sender.
 */
#include "foundation/events/event_manager.hpp"
#include "foundation/events/message_bus.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

struct Listener : Tracked {
    void Hit(EventDefine /*type*/, const EventArgs& args) { heard += args.Object<SceneObject>(0).name; }
    void Number(const EventArgs& args) { heard += std::to_string(args.Get<int>(0)); }
    void A() { heard += "A"; }
    void B() { heard += "B"; }
    void Fail() { throw std::runtime_error("a handler failed"); }
    void FireStep() { EventManager::Instance().Fire(EventDefine::Step); }
    // Changes the handlers of "key" while that key is being sent, which is the case the send must
    // withstand.
    void SwapAForB() {
        EventMsgMgr::RemoveEvent("key", {this, &Listener::A});
        EventMsgMgr::RegisterEvent("key", {this, &Listener::B});
    }

    std::string heard;
};

struct Buses : WorldTest {
    Listener listener;
    EventManager& queue = EventManager::Instance();
};

TEST_F(Buses, QueuedEventsComeOnceInFiringOrderAndWithoutThoseWhosePieceHasGone) {
    queue.RegisterEventHandler(EventDefine::Exchange, {&listener, &Listener::Hit});
    const Ref<SceneObject> x = Root().CreateChild("x"), y = Root().CreateChild("y"),
                           z = Root().CreateChild("z");
    queue.Fire(EventDefine::Exchange, y, x);
    queue.Fire(EventDefine::ReStartLevel);
    queue.Fire(EventDefine::Exchange, y, z);
    queue.Fire(EventDefine::Exchange, x.Get());
    // Destruction waits for the end of the frame, so the step is needed before z is really gone.
    // The event with y and z is then dropped whole, although y still exists.
    z->Destroy();
    Step();
    EXPECT_EQ(listener.heard, "");
    // A world step delivers nothing; this call does. The second one shows that a delivered event
    // does not come again.
    queue.Update(0);
    queue.Update(0);
    EXPECT_EQ(listener.heard, "yx");
}

TEST_F(Buses, AQueueHandlerIsKnownByItsOwnerAndMethod) {
    Listener other;
    EXPECT_TRUE(queue.RegisterEventHandler(EventDefine::Step, {&listener, &Listener::A}));
    EXPECT_TRUE(queue.RegisterEventHandler(EventDefine::Step, {&listener, &Listener::B}));
    EXPECT_TRUE(queue.RegisterEventHandler(EventDefine::Step, {&other, &Listener::A}));
    // Owner and method together identify a handler, so the same method on another listener was
    // accepted above, while this exact repeat is refused.
    EXPECT_FALSE(queue.RegisterEventHandler(EventDefine::Step, {&listener, &Listener::A}));
    EXPECT_TRUE(Logged("Event Module注册的EventHandler已存在。"));
    EXPECT_FALSE(queue.RegisterEventHandler(EventDefine::Step, {}));
    EXPECT_TRUE(queue.UnregisterEventHandler(EventDefine::Step, {&other, &Listener::A}));
    EXPECT_FALSE(queue.UnregisterEventHandler(EventDefine::Step, {&other, &Listener::A}));
    queue.Fire(EventDefine::Step);
    queue.Update(0);
    EXPECT_EQ(listener.heard + other.heard, "AB");
}

TEST_F(Buses, NoQueuedEventIsLostToAHandlerThatFailsOrFires) {
    expectedFaults = 1;
    queue.RegisterEventHandler(EventDefine::Hammer, {&listener, &Listener::Fail});
    queue.RegisterEventHandler(EventDefine::Hammer, {&listener, &Listener::FireStep});
    queue.RegisterEventHandler(EventDefine::Step, {&listener, &Listener::A});
    queue.Fire(EventDefine::Hammer);
    queue.Fire(EventDefine::Step);
    // The failing handler does not keep FireStep from running. The Step already queued is heard in
    // this update, and the one fired during it waits for the next, giving "A" and then "AA".
    queue.Update(0);
    EXPECT_EQ(listener.heard, "A");
    queue.Update(0);
    EXPECT_EQ(listener.heard, "AA");
}

TEST_F(Buses, HandlersDieWithTheirOwner) {
    auto shortLived = std::make_unique<Listener>();
    // Both handlers throw if they are called, so a call after the owner's death could not go
    // unnoticed.
    queue.RegisterEventHandler(EventDefine::Step, {shortLived.get(), &Listener::Fail});
    EventMsgMgr::RegisterEvent("key", {shortLived.get(), &Listener::Fail});
    shortLived.reset();
    queue.Fire(EventDefine::Step);
    queue.Update(0);
    EXPECT_FALSE(EventMsgMgr::SendEvent("key"));
}

TEST_F(Buses, AMessageHandlerRegisteredAgainMovesToTheEndAndIsRemovedAtOnce) {
    EventMsgMgr::RegisterEvent("key", {&listener, &Listener::Number});
    EventMsgMgr::RegisterEvent("key", {&listener, &Listener::A});
    // Registering again moves the handler behind A instead of adding a second entry, so the send
    // gives "A7" and one removal is enough.
    EventMsgMgr::RegisterEvent("key", {&listener, &Listener::Number});
    EXPECT_TRUE(EventMsgMgr::SendEvent("key", {7}));
    EventMsgMgr::RemoveEvent("key", {&listener, &Listener::Number});
    EventMsgMgr::RemoveEvent("key", {&listener, &Listener::A});
    EXPECT_FALSE(EventMsgMgr::SendEvent("key", {8}));
    EXPECT_EQ(listener.heard, "A7");
}

TEST_F(Buses, ChangesDuringASendApplyFromTheNext) {
    EventMsgMgr::RegisterEvent("key", {&listener, &Listener::SwapAForB});
    EventMsgMgr::RegisterEvent("key", {&listener, &Listener::A});
    // The first send still calls A, although the handler before it has just removed A. The second
    // calls B, which gives "AB".
    EventMsgMgr::SendEvent("key");
    EventMsgMgr::SendEvent("key");
    EXPECT_EQ(listener.heard, "AB");
}

TEST_F(Buses, AMessageHandlersErrorReachesTheSender) {
    EventMsgMgr::RegisterEvent("key", {&listener, &Listener::Number});
    EventMsgMgr::RegisterEvent("key", {&listener, &Listener::A});
    // The argument is text where Number asks for an int. The error leaves SendEvent before A is
    // reached, so nothing is heard.
    EXPECT_THROW(EventMsgMgr::SendEvent("key", {"no number"}), MissingError);
    EXPECT_EQ(listener.heard, "");
}

}  // namespace
}  // namespace lumaloo
