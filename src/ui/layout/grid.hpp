#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace lumaloo {

/// Puts its active children into cells, in rows from the top left. Its object takes the size of them
/// all, so its pivot decides where they stand: around the position, or hanging from it with "top".
/// It repositions by itself when the number of active children changes.
class Grid : public Component {
public:
    void Reposition();

    void Bind(Binder& bind) override;

    Vec2 cellSize{100, 100};
    /// 0 puts all children into one row.
    int columns = 0;
    /// Centres a last row that is not full.
    bool centresLastRow = false;

private:
    void OnFirstFrame() override { Reposition(); }
    void OnFrame(float deltaSeconds) override;
    int CountActiveChildren() const;

    int placedCount_ = 0;
};

}  // namespace lumaloo
