/*
 * Exercises the object pool and the widget pools built on templates, comparing the copies they
 * hand out by address, visibility and the pool's own summary text. The fixture keeps one pool of
 * "gem" copies and a board that receives them, and nearly each test borrows, returns and borrows
 * again. Destruction in the engine is completed by a frame, so the tests step the world before
 * asking whether a copy is gone.
 */
#include "foundation/pools/object_pool.hpp"

#include "foundation/pools/widget_pools.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

struct Pools : WorldTest {
    // The builder captures the name by value, so it can outlive the argument.
    static Prefab Named(const std::string& name) {
        return {name, [name](SceneObject& parent) -> SceneObject& { return parent.CreateChild(name); }};
    }

    SceneObject& Take(float lifetimeSeconds = ObjectPool::kForever) {
        return pool.Create({0, 0}, {1, 1}, board, lifetimeSeconds);
    }

    SceneObject& board = Root().CreateChild("board");
    // Must stay below `board`: members are initialised in declaration order, and the pool is given
    // a component of it.
    ObjectPool pool{Named("gem"), 1, board.Add<Component>()};
};

// The free copies form a stack: `second` goes back, then `first`, so the next loan is `first`. Its
// rotation of 45 must not survive into that loan, and returned copies leave the board.
TEST_F(Pools, TheCopyReturnedLastIsReusedFirstWithANewTransform) {
    SceneObject &first = Take(), &second = Take();
    first.rotation = 45;
    pool.Destroy(second);
    pool.Destroy(first);
    EXPECT_EQ(board.ChildCount(), 0u);
    EXPECT_EQ(&pool.Create({3, 4}, {2, 2}, board), &first);
    EXPECT_TRUE(first.Visible() && !second.Visible());
    EXPECT_TRUE(first.position == Vec2(3, 4) && first.scale == Vec2(2, 2) && first.rotation == 0);
    EXPECT_EQ(pool.ToString(), "[ gem ObjectPool] Size: 1 (Active: 1, Available: 1)");
}

TEST_F(Pools, MisuseIsLoggedAndChangesNothing) {
    SceneObject& stranger = board.CreateChild("stranger");
    pool.Destroy(stranger);
    EXPECT_TRUE(Logged("Trying to destroy stranger but there are no active objects in pool!"));
    SceneObject& copy = Take();
    Take();
    pool.Destroy(stranger);
    EXPECT_TRUE(Logged("stranger instance not found in gem pool."));
    EXPECT_TRUE(stranger.Visible());
    pool.Destroy(copy);
    // A second return of the same copy must not list it as free twice, or the two loans below
    // would be one object.
    pool.Destroy(copy);
    EXPECT_NE(&Take(), &Take());
}

TEST_F(Pools, ADestroyedCopyIsNeverHandedOutAgain) {
    SceneObject& copy = Take();
    // Destroyed behind the pool's back while on loan, so returning it must not make it available.
    copy.Destroy();
    pool.Destroy(copy);
    EXPECT_TRUE(Take().Visible());
    board.DestroyChildren();
    Step();
    EXPECT_EQ(pool.ToString(), "[ gem ObjectPool] Size: 1 (Active: 0, Available: 0)");
}

TEST_F(Pools, ClearingDestroysCopiesInUseAndFree) {
    const Ref<SceneObject> used = Take(), free = Take();
    pool.Destroy(*free);
    pool.DestroyAllFromMem();
    EXPECT_EQ(pool.ToString(), "[ gem ObjectPool] Size: 0 (Active: 0, Available: 0)");
    Step();
    EXPECT_FALSE(used || free);
}

TEST_F(Pools, ALifetimeEndsItsOwnLoanOnly) {
    SceneObject& copy = Take(1);
    pool.Destroy(copy);
    // The same copy again, now for two seconds. The first loan's timer would run out at 1 s, so
    // the copy must still be visible at 1.5 s and hidden at 2.5 s.
    Take(2);
    Pass(1.5);
    EXPECT_TRUE(copy.Visible());
    Pass(1);
    EXPECT_FALSE(copy.Visible());
}

TEST_F(Pools, WidgetsArePooledByTheirTemplatesName) {
    assetFolder.Write("Widget/Game/Dot.xml", "<object size='10'/>");
    WidgetBufferManager& widgets = WidgetBufferManager::Instance();
    // The second call adds to the first one's pool, giving three children under a name that still
    // says 2.
    for (const int count : {2, 1}) widgets.PreLoadWidget("Game/Dot", count);
    EXPECT_EQ(Root().Children().back()->name, "Dot Pool(0/2)");
    EXPECT_EQ(Root().Children().back()->ChildCount(), 3u);

    const Ref<SceneObject> dot = widgets.loadWidget("Game/Dot", board);
    // The short name does not find the pool; a widget goes back under the full path it was loaded
    // by.
    widgets.DestroyWidgetObj("Dot", *dot);
    EXPECT_TRUE(Logged("obj destroy error") && dot->Visible());
    // Null entries in the list are skipped.
    widgets.DestroyWidgetObjs("Game/Dot", {nullptr, dot});
    EXPECT_EQ(dot, &widgets.loadWidget("Game/Dot"));

    widgets.ClearObjs();
    Step();
    EXPECT_FALSE(dot);
    EXPECT_EQ(widgets.loadWidget("Game/Dot").size.x, 10);
    EXPECT_THROW(widgets.loadWidget("Game/Absent"), FileError);
}

}  // namespace
}  // namespace lumaloo
