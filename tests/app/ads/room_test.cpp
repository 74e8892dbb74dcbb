/*
 * Checks on a list of pages, at three screen sizes, that no advertisement's picture lies over a
 * control. For each size the advertisement that the network is showing is compared, by its bounds
 * in the world, with the controls of the current page. Whether one shows at all is checked too, so
 * a page without its advertisement cannot pass unnoticed.
 */
#include <fmt/core.h>

#include "ads_play.hpp"
#include "device/ads/ad_network.hpp"
#include "foundation/pages/page_manager.hpp"
#include "ui/layout/scroll_view.hpp"
#include "ui/widgets/button.hpp"
#include "ui/widgets/input_field.hpp"
#include "ui/widgets/toggle.hpp"

namespace lumaloo {
namespace {

/// What must stay clear on a page: its controls, also those of panels that are hidden now. A list counts
/// as one control, since its rows scroll.
std::vector<SceneObject*> ControlsOf(const Page& page) {
    std::vector<SceneObject*> controls;
    // An object with two matching components is listed twice, which only repeats its check.
    for (Component* component : page.Object().AllInChildren<Component>()) {
        SceneObject& object = component->Object();
        const bool isControl = dynamic_cast<Button*>(component) || dynamic_cast<Toggle*>(component) ||
                               dynamic_cast<InputField*>(component) || dynamic_cast<ScrollView*>(component);
        // The search for an enclosing list starts at the parent, so that a scroll view does not
        // count as lying within itself.
        if (isControl && !object.Parent()->FirstInParents<ScrollView>()) controls.push_back(&object);
    }
    return controls;
}

class AdRoom : public AdsPlay {
public:
    void ExpectNothingCovered(AdFormat format, bool allowed) {
        const HouseAd* ad = AdNetwork::Instance().Showing(format);
        // This fails both for an advertisement where none is allowed and for a missing one where
        // it is. It leaves only this function, so the other sizes are still checked.
        ASSERT_EQ(ad != nullptr, allowed);
        // Past the assertion, null means that none was allowed.
        if (!ad) return;
        const Rect covered = ad->Object().Child("Picture").WorldBounds();
        for (const SceneObject* control : ControlsOf(*PageManager::Instance().CurrentPage())) {
            // The message gives the height of the overlap, which tells how far a control has to
            // move.
            EXPECT_FALSE(control->WorldBounds().Overlaps(covered))
                << ad->Object().name << " covers " << control->Path() << " by "
                << covered.Intersection(control->WorldBounds()).Size().y;
        }
    }

    void CheckAtEverySize(const std::string& page) {
        // The page may bring arguments after its name, which go into the command as they are.
        Play(fmt::format("open {}\nwait 0.5", page));
        const PageManager& pages = PageManager::Instance();
        // Width to height is about 0.56, 0.45 and 0.75, so the set holds a tall and a broad screen
        // beside the middle one.
        for (const char* size : {"750x1334", "720x1600", "1536x2048"}) {
            SCOPED_TRACE(page + " at " + size);
            Play(fmt::format("size {}\nwait 0.1", size));
            // A banner is demanded on each page that is passed in, a feed only where the page
            // manager permits it.
            ExpectNothingCovered(AdFormat::Banner, true);
            ExpectNothingCovered(AdFormat::Feed, pages.CanShowNativeAd());
        }
    }
};

TEST_F(AdRoom, NoAdvertisementCoversAButton) {
    // With cool-downs, an advertisement could still be resting from the page before, and the check
    // that it shows would fail.
    LogIn("[server.ads]\nfeed_cool_down_seconds = 0\nbanner_cool_down_seconds = 0");
    for (const char* page : {"ShopController", "HongbaoChangeController", "SettingController",
                             "ZhuanPanController", "BagListController", "SignWeekController",
                             "WoDeController", "TiXianController", "CopyAllStarPage", "LiuChengController"}) {
        CheckAtEverySize(page);
        PageManager::Instance().CloseAllPage();
    }
    // A cover leaves the page beneath it active, and so that page's advertisements.
    for (const char* cover :
         {"BuyEquipEnsure buyEquipId=17&type=0", "HongbaoReceiveController VideoReward=1"}) {
        // The cover needs a page beneath it, and closing all pages afterwards removes both.
        Play("open ShopController");
        CheckAtEverySize(cover);
        PageManager::Instance().CloseAllPage();
    }
}

}  // namespace
}  // namespace lumaloo
