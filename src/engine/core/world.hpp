#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/signal.hpp"

namespace lumaloo {

struct WorldOptions {
    /// Where the save lives. Empty: nothing is read from or written to storage.
    std::string dataDir;
    /// Searched before the packaged assets.
    std::vector<std::string> assetDirs;
    /// Laid over the packaged settings.
    std::string settingsFile;
    /// Fixes the play: later attempts to seed the random source are ignored.
    std::optional<uint64_t> seed;
    /// When set, the wall clock starts here and moves with the frames, not with the machine's clock.
    std::optional<int64_t> simulatedUnixMilliseconds;
};

/// One running game: it owns the scene and every service. The newest world of a thread is its current
/// one, and every `Instance()` leads into that, so a test makes a fresh game by making a World.
class World {
public:
    explicit World(WorldOptions options = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Shuts down as a closed window would: quit hooks, then the scene, then the services.
    ~World();

    static World& Current();
    static bool Exists();

    const WorldOptions& Options() const { return options_; }

    /// The world's one T, made on first use and destroyed in reverse order of making.
    template <class T>
    T& Get() {
        if (void* service = FindService(&kKey<T>)) return *static_cast<T*>(service);
        return *static_cast<T*>(AddService(&kKey<T>, std::make_shared<T>()));
    }

    /// One frame: `onFrameStart`, the components' hooks, the routines, destruction, `onFrameEnd`.
    void Step(float seconds);

    /// Asks the main loop to end after this frame.
    void Quit(int status = 0) { exitStatus_ = status; }
    std::optional<int> ExitStatus() const { return exitStatus_; }

    Signal<> onFrameStart;
    Signal<> onFrameEnd;

private:
    // Only its address matters: it is different for every type.
    template <class T>
    static constexpr char kKey = 0;

    void* FindService(const void* key) const;
    void* AddService(const void* key, std::shared_ptr<void> service);

    WorldOptions options_;
    World* previous_;
    std::unordered_map<const void*, void*> servicesByKey_;
    std::vector<std::pair<const void*, std::shared_ptr<void>>> services_;
    std::optional<int> exitStatus_;
};

/// The base of a plain object of which every world has one, made on first use.
template <class T>
class Service : public Tracked {
public:
    static T& Instance() { return World::Current().Get<T>(); }

private:
    Service() = default;
    friend T;
};

/// Where a lower floor finds the higher floor's implementation of an interface that it declares.
template <class Interface>
class Provided {
public:
    /// The world keeps the implementation.
    static void Own(std::unique_ptr<Interface> implementation) {
        Provided& slot = Slot();
        slot.implementation_ = implementation.get();
        slot.owned_ = std::move(implementation);
        slot.owner_ = {};
    }

    /// A component or service lends itself for as long as it lives.
    template <class Implementation>
    static void Lend(Implementation& implementation) {
        Provided& slot = Slot();
        slot.implementation_ = &implementation;
        slot.owner_ = Watch::Lifetime(implementation);
    }

    static Interface* Find() {
        const Provided& slot = Slot();
        return slot.owner_.Expired() ? nullptr : slot.implementation_;
    }

    static Interface& Get() {
        if (Interface* implementation = Find()) return *implementation;
        ThrowMissing(typeid(Interface*).name());
    }

private:
    static Provided& Slot() { return World::Current().Get<Provided>(); }

    Interface* implementation_ = nullptr;
    std::shared_ptr<void> owned_;
    Watch owner_;
};

}  // namespace lumaloo
