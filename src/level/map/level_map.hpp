#pragma once

#include <vector>

#include "engine/scene/scene.hpp"

namespace lumaloo {

class MapArt;
class SceneManager;
class ScrollView;
class Template;
class UICopyItemView;
class UICopyPosView;

/// The level map: a stack of pages with a button for each open level, a marker on the selected one, and
/// a cloud over the road ahead. In its names, "copy" is a level and "local tip" is the marker.
class MapController : public SoleComponent<MapController> {
public:
    /// Makes the buttons, one a frame. To be run once, when the local save has its level records, on a
    /// visible object.
    Task<> GeneroCopyItem2();
    /// Redraws the levels and goes to the selected one; after a victory the marker walks there.
    void UpdateCopyStateAfterGame();
    /// Redraws only the look of the buttons.
    void RefreshStatus();

    /// Selects the level and opens its page, unless it first has a free draw of the wheel to offer.
    void JionCopy(int level);
    void FirstGuide();

    /// Takes part in the switches to the board and back.
    void FollowRoots(SceneManager& roots);
    // The art is freed while the board is shown.
    void UnLoadAssets();
    void RestoreTexturesAssets();

    // For testers: every locked level gets three stars; every level but the first is locked.
    void UnlockedCopy();
    void ResetCopy();

    /// Orders places from the bottom up: negative, 0 or positive. The road keeps the order of its template.
    static int SortItem(const UICopyPosView& a, const UICopyPosView& b);

    void Bind(Binder& bind) override;

    /// How far the building has come.
    bool isDone = false;
    float progress = 0;

private:
    void LayOutPages();
    Task<> MakeButtons();

    Task<> UpdateCopyState();
    void ShowOpenPages();
    void ShowButtons();
    void PlaceMarker();
    Task<> _AdustLocalTip();
    void PlayLocalTipAnimation();
    void AutoOpenNextCopyLevel();
    Task<> _AutoOpenNextCopyLevel();

    void OnClickCopyButton(SceneObject& button);
    void OfferDrawOrOpen(int level);
    static void OnCopyBefore();
    static void OnFreeErnie();

    /// The levels that have both a record and a button.
    int ShownLevelCount() const;
    /// The selected level, or the last one when that has been passed.
    int MarkedLevel() const;
    SceneObject& ButtonOf(int level) const;
    /// The last page for a level beyond the road's end.
    size_t PageIndexOf(int level) const;

    Ref<ScrollView> scrollView_;
    Ref<MapArt> art_;
    const Template* copyItemPref_ = nullptr;
    /// Blocks all input while the marker walks.
    Ref<SceneObject> animationMask_;
    Ref<SceneObject> localTip_;
    /// The cloud.
    Ref<SceneObject> yunTip_;
    /// The buttons, at level − 1.
    std::vector<Ref<UICopyItemView>> copyViewList_;
    /// The pages, and how many places each has.
    std::vector<Ref<SceneObject>> copyParentViewList_;
    std::vector<int> copyParentChildCount_;
};

}  // namespace lumaloo
