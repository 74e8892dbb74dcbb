#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.hpp"
#include "foundation/save/level_record.hpp"

namespace lumaloo {

class Label;
class Sprite;

/// A place on a map page where a level's button goes.
class UICopyPosView : public Component {};

/// A level's button: its number, its best stars, and whether it waits behind the star gate.
class UICopyItemView : public Component {
public:
    enum class StarLayout { Above, Below };

    void Init(const CopyDataModel& record);
    void SetIcon(int star);
    void SetStarLayout(StarLayout layout) const;

    bool locked() const { return !copyData_ || copyData_->star == CopyDataModel::kLocked; }
    int Level() const { return copyData_.value().copyID; }

    void Bind(Binder& bind) override;

private:
    std::optional<CopyDataModel> copyData_;
    Ref<Sprite> icon_;
    Ref<Label> copyid_;
    std::vector<Ref<SceneObject>> stars_;
    /// The empty outlines in which the stars sit.
    std::vector<Ref<SceneObject>> starSlots_;
    /// Marks the level that is still to be won.
    Ref<SceneObject> highlight_;
    Ref<Sprite> badge_;
};

}  // namespace lumaloo
