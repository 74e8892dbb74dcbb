#include "level/flying/fly_item.hpp"

#include "board/grid/square_view.hpp"
#include "engine/core/clock.hpp"
#include "engine/routines/scheduler.hpp"
#include "engine/routines/wait.hpp"
#include "foundation/pools/widget_pools.hpp"
#include "foundation/roots/system_config.hpp"
#include "foundation/timing/timeline.hpp"
#include "level/flying/fly_curve.hpp"
#include "ui/widgets/sprite.hpp"

namespace lumaloo {

UIFlyItem::UIFlyItem(Vec2 start, Vec2 target, std::string spriteName, std::string prefabName)
    : m_objWordPos(start),
      m_targetIconWorldPos(target),
      m_spriteName(std::move(spriteName)),
      m_prefabName(std::move(prefabName)) {}

void UIFlyItem::Play(SceneObject& parent) {
    if (m_targetIconWorldPos != Vec2(0, 0)) {
        obj = WidgetBufferManager::Instance().loadWidget(m_prefabName, parent);
        obj->SetWorldPosition(m_objWordPos);
        obj->depth = UISquareView::fly_depth;
        obj->Get<Sprite>().SetSprite(m_spriteName);
        const float seconds = obj->Get<FlyItemAnmationCurve>().Play(AnimationCurveType::QUXIAN,
                                                                    parent.ToLocal(m_targetIconWorldPos));
        EventDelayManger::Instance().CreateEvent(*this, [this] { Spawn(*this, PlayCompleted()); }, seconds);
        flying_ = true;
    }
    Play0();
}

Task<> UIFlyItem::PlayCompleted() {
    PlayCompleted0();
    co_await NextFrame();
    Land();
}

void UIFlyItem::Land() {
    flying_ = false;
    // The pools are emptied as a level ends, with icons still in the air.
    if (!obj || !obj->Parent()) return;
    obj->Get<FlyItemAnmationCurve>().Stop();
    WidgetBufferManager::Instance().DestroyWidgetObj(m_prefabName, *std::exchange(obj, nullptr));
}

void UIFlyItem::Play0() {
    SystemConfig::Log(std::pair("flying", Clock::Instance().RealSeconds()));
}

void UIFlyItem::PlayCompleted0() {
    SystemConfig::Log("flyed");
}

}  // namespace lumaloo
