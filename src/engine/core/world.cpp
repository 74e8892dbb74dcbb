#include "engine/core/world.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/routines/scheduler.hpp"
#include "engine/scene/scene.hpp"

namespace lumaloo {
namespace {

// The one mutable global. Each thread has its own, so tools can play many games side by side.
thread_local World* currentWorld = nullptr;

}  // namespace

World::World(WorldOptions options) : options_(std::move(options)), previous_(currentWorld) {
    currentWorld = this;
    // Made first so that they go last: every other service may use them to its end.
    Get<Log>();
    Get<Clock>();
    Get<Scheduler>();
    Get<Scene>();
}

World::~World() {
    Get<Scene>().AnnounceQuit();
    Get<Scheduler>().ShutDown();
    Get<Scene>().Clear();
    while (!services_.empty()) {
        const auto [key, service] = std::move(services_.back());
        services_.pop_back();
        servicesByKey_.erase(key);
    }
    currentWorld = previous_;
}

World& World::Current() {
    if (!currentWorld) ThrowMissing(typeid(World).name());
    return *currentWorld;
}

bool World::Exists() {
    return currentWorld != nullptr;
}

void World::Step(float seconds) {
    Clock& clock = Get<Clock>();
    Scene& scene = Get<Scene>();
    clock.Advance(seconds);
    Guarded([this] { onFrameStart.Emit(); });
    scene.RunFirstFrames();
    scene.RunFrame(clock.DeltaSeconds());
    Get<Scheduler>().RunFrame();
    // What this frame brought into the scene is set up before it is drawn.
    scene.RunFirstFrames();
    scene.BuryDestroyed();
    Guarded([this] { onFrameEnd.Emit(); });
}

void* World::FindService(const void* key) const {
    const auto found = servicesByKey_.find(key);
    return found == servicesByKey_.end() ? nullptr : found->second;
}

void* World::AddService(const void* key, std::shared_ptr<void> service) {
    services_.emplace_back(key, std::move(service));
    return servicesByKey_[key] = services_.back().second.get();
}

}  // namespace lumaloo
