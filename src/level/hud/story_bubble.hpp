#pragma once

#include "engine/scene/scene_object.hpp"
#include "foundation/tables/level_rows.hpp"

namespace lumaloo {

class Label;
class Sprite;

/// The bubble that tells a level's ("copy") story, with the head of whoever speaks.
class CopyText : public Component {
public:
    void Show(const MelkGame::Table::Tab_Copystory& line, bool fadeIn);

    void Bind(Binder& bind) override;

private:
    Ref<Sprite> HeadLeft;
    Ref<Sprite> HeadRight;
    /// The backdrop, whose tail points at the left head until it is turned over.
    Ref<SceneObject> TextDi;
    Ref<Label> TextLabel;
};

}  // namespace lumaloo
