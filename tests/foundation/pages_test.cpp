/*
 * Drives the page manager through openings and closings, and checks the order in which pages are
 * told about them. The pages are built from small templates written to the asset folder, and each
 * callback appends a note to one shared string. `Trace` reads that string and empties it, so an
 * expectation covers only what happened since the last call.
 */
#include <gmock/gmock.h>

#include "foundation/pages/page_manager.hpp"
#include "support/ui_test.hpp"
#include "ui/templates/component_catalog.hpp"

namespace lumaloo {
namespace {

// A service, because pages are created from templates and have no other way to be handed the
// test's log.
struct PageTrace : Service<PageTrace> {
    std::string text;
};

class TracedPage : public Page {
    void Note(std::string_view what) {
        PageTrace::Instance().text.append(Object().name).append(what).append(" ");
    }

    void DoOpen() override { Note(":open(" + OptionString() + ")"); }
    void DoReopen() override { Note(":reopen"); }
    void DoClose() override { Note(":close"); }
    void OnForceClose() override { Note(":forced"); }
    void OnCoverPageRemove() override { Note(":uncovered"); }
};

class PagesTest : public UiTest {
public:
    PagesTest() {
        ComponentCatalog::Instance().Register<TracedPage>();
        for (const char* name : {"P", "R", "ShopController", "TiXianController"}) Define(name, "");
        // Q and S are covers, which lie over the page below, while Brief is not kept once another
        // page hides it. The others use the default attributes.
        Define("Q", R"(pageType="COVER")");
        Define("S", R"(pageType="COVER")");
        Define("Brief", R"(alwaysInMemery="false")");
        pages.onMainScreenCovered.Connect([this](bool covered) { barsAway = covered; });
    }

    void Define(const std::string& name, const std::string& attributes) {
        assetFolder.Write("Windows/" + name + ".xml",
                          "<button size=\"100\"><TracedPage " + attributes + "/></button>");
    }
    void Open(std::initializer_list<const char*> names) {
        for (const char* name : names) pages.OpenPage(name);
    }
    void Close() { pages.CurrentPage()->Close(); }
    static std::string Trace() { return std::exchange(PageTrace::Instance().text, ""); }
    // Finds the page in front by asking which listener a touch at the middle of the screen would
    // reach; each page carries a button there.
    static std::string Frontmost() {
        return Input::Instance().ListenerAt(Screen::Instance().PixelSize() / 2.0f)->Object().name;
    }

    PageManager& pages = PageManager::Instance();
    bool barsAway = false;
};

TEST_F(PagesTest, AFullScreenPageClosesTheStackAndBringsItBackInOrder) {
    // The options are normalised: the empty part and the bare `c` are dropped, and `b=2=3` is cut
    // to `b=2`.
    pages.OpenPage("P", "a=1&&b=2=3&c");
    pages.OpenPage("Q", "x=y");
    Trace();
    // R closes the stack from the top down and files it in the history from the bottom up. Opening
    // R while it is current only reopens it.
    Open({"R", "R"});
    EXPECT_EQ(Trace(), "Q:forced P:forced R:open() R:reopen ");
    EXPECT_THAT(pages.History(), testing::ElementsAre("P?a=1&b=2&", "Q?x=y&"));

    Close();
    // The cover reopens before the page beneath it, yet it must still end up in front.
    EXPECT_EQ(Trace(), "R:close Q:open(x=y&) P:open(a=1&b=2&) ");
    EXPECT_EQ(Frontmost(), "Q");
    Close();
    EXPECT_EQ(Trace(), "Q:close P:uncovered ");
    EXPECT_TRUE(barsAway);
    Close();
    EXPECT_FALSE(barsAway);
    EXPECT_EQ(pages.CurrentPage(), nullptr);
}

TEST_F(PagesTest, ACoverThatWasOpenedTwiceIsNotLeftCurrentButHidden) {
    // The stack has to remember both openings of Q: closing the later one uncovers S, and closing
    // S must show Q again.
    Open({"Q", "S", "Q"});
    EXPECT_EQ(Frontmost(), "Q");
    Close();
    Close();
    EXPECT_EQ(Frontmost(), "Q");
}

TEST_F(PagesTest, APageOutsideMemoryIsDestroyedUnderAnotherAndLoadedAgain) {
    Open({"Brief"});
    const Ref<Page> first = pages.CurrentPage();
    // P hides Brief, which is then destroyed. An unknown page is only logged and leaves P current.
    Open({"P", "Missing"});
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(Logged("Cannot find the page Missing"));

    Trace();
    pages.CloseAllPage();
    // Closing P brings Brief back from its template, so it opens once more before it is closed
    // too.
    EXPECT_EQ(Trace(), "P:close Brief:open() Brief:close ");
    EXPECT_FALSE(barsAway);
}

TEST_F(PagesTest, AdvertisementsNeedALoginAndAPageWithRoom) {
    // Banner and native advertisements in that order. Before the login both are refused even on a
    // page that has room for both.
    const auto allowed = [&] { return std::pair(pages.CanShowBannerAd(), pages.CanShowNativeAd()); };
    Open({"ShopController"});
    EXPECT_EQ(allowed(), std::pair(false, false));
    pages.isLoginFinished = [] { return true; };
    EXPECT_EQ(allowed(), std::pair(true, true));
    Open({"TiXianController"});
    EXPECT_EQ(allowed(), std::pair(true, false));
    Open({"P"});
    EXPECT_EQ(allowed(), std::pair(false, false));
}

}  // namespace
}  // namespace lumaloo
