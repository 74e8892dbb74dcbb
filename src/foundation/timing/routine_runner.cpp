/*
 * Gives each routine its own component on one shared scene object, so that code without a
 * component can still start and stop it. A runner removes itself at the end of its routine.
 */
#include "foundation/timing/routine_runner.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/scene.hpp"

namespace lumaloo {
namespace {

struct RunnerHome : Service<RunnerHome> {
    Ref<SceneObject> crtGo;
};

}  // namespace

Ref<RunCoroutine> RunCoroutine::Run(Task<> routine) {
    RunCoroutine& runner = GetInst();
    runner.StartRoutine(runner.RunToEnd(std::move(routine)));
    return runner;
}

RunCoroutine& RunCoroutine::GetInst() {
    Ref<SceneObject>& home = RunnerHome::Instance().crtGo;
    if (!home) home = Scene::Instance().Root().CreateChild("CrtRunner");
    return home->Add<RunCoroutine>();
}

void RunCoroutine::Stop(const Ref<RunCoroutine>& runner) {
    if (runner) runner->Remove();
}

void RunCoroutine::Release() {
    // The shared ref is emptied before the object is destroyed, so the next GetInst builds a new
    // one.
    if (const Ref<SceneObject> home = std::exchange(RunnerHome::Instance().crtGo, nullptr)) home->Destroy();
}

Task<> RunCoroutine::RunToEnd(Task<> iEnum) {
    try {
        co_await iEnum;
    } catch (const std::exception& error) {
        Log::Fault(error.what());
    }
    // Stands after the catch, so a runner is removed both after a normal end and after a logged
    // error.
    Remove();
}

}  // namespace lumaloo
