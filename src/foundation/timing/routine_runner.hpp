#pragma once

#include "engine/scene/component.hpp"

namespace lumaloo {

/// Runs one routine for code that is not a component, on the shared object "CrtRunner".
class RunCoroutine : public Component {
public:
    /// The runner goes away when the routine has ended.
    static Ref<RunCoroutine> Run(Task<> routine);
    /// A new runner with nothing to run.
    static RunCoroutine& GetInst();
    static void Stop(const Ref<RunCoroutine>& runner);
    /// Stops every runner.
    static void Release();

private:
    Task<> RunToEnd(Task<> iEnum);
};

}  // namespace lumaloo
