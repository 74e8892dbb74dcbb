#pragma once

#include <vector>

#include "foundation/pages/page.hpp"

namespace lumaloo {

class Grid;
class ScrollView;
class Template;

/// Lists the levels that were won with one or two stars, to be played again for the rest.
class CopyAllStarPage : public Page {
public:
    void Bind(Binder& bind) override;

private:
    void DoOpen() override;
    void OnUnactive() override { ClearObjs(); }
    void OnCoverPageRemove() override { Fill(); }
    void Fill();
    void ClearObjs();
    static void OnClickCopyButton(SceneObject& button);

    Ref<ScrollView> list_;
    Ref<Grid> grid_;
    Ref<SceneObject> emptyNote_;
    const Template* copyItemPref_ = nullptr;
    std::vector<Ref<SceneObject>> starList_;
};

}  // namespace lumaloo
