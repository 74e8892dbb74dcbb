#include "level/flying/fly_queue.hpp"

namespace lumaloo {

void UIFlyManager::Update(float deltaSeconds, float intervalSeconds, SceneObject& parent) {
    std::erase_if(launched_, [](const auto& item) { return !item->Flying(); });
    if (FlyItems.empty()) {
        CurrentTime = 0;
        return;
    }
    CurrentTime += deltaSeconds;
    if (CurrentTime <= intervalSeconds) return;
    CurrentTime -= intervalSeconds;
    launched_.push_back(std::move(FlyItems.front()));
    FlyItems.pop_front();
    launched_.back()->Play(parent);
}

void UIFlyManager::Clear() {
    for (const auto& item : launched_) item->Land();
    *this = {};
}

}  // namespace lumaloo
