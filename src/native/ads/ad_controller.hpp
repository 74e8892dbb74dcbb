#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "api/answers/config.hpp"
#include "engine/java/java.hpp"
#include "engine/scene/scene.hpp"

namespace lumaloo {

/// What tells one kind of advertisement from another, to the phone and to the server.
struct AdKind {
    std::string_view javaClass;
    /// Its name in requests for keys and in reports.
    std::string_view adType;
    /// Its unit is the first position whose description contains one of these.
    std::array<std::string_view, 2> markers;
    /// Where the channel keeps its cool-down; null for a kind that has none.
    AdInfo DateAdNumber::* coolDown = nullptr;
};

/// What the five advertisement controllers share: the way to their Java class, and the cool-down.
class AdController : public Component {
public:
    /// The seconds of cool-down that are left.
    int64_t GetVideoPlayCD() const;
    /// Starts the cool-down.
    void SetVideoPlayLastTime();

protected:
    virtual const AdKind& Kind() const = 0;

    /// Calls the Java class's one object; off the phone, gives the answer `elsewhere`.
    JavaValue Call(std::string_view method, const JavaArguments& arguments = {}, JavaValue elsewhere = {});
    void CallStatic(std::string_view method, const JavaArguments& arguments = {}) const;
    int Count(std::string_view method) { return static_cast<int>(Call(method, {}, 0).Integer()); }
    /// Takes messages that the phone may send and that need no answer.
    void Ignore(std::initializer_list<const char*> methods);

    /// The kind's unit id; empty when the server named none.
    std::string FindUnit() const;
    std::string AdType() const { return std::string(Kind().adType); }

    static int UserId();
    /// Gives the reason after the player's id, which customer service will ask for.
    static void Tell(std::string_view reason);
    /// For an answer that is neither a key nor a refusal: tells the player, and logs them out.
    static void LoseLogin(int code, std::string_view reason);

private:
    Maybe<JavaObject> javaObject_;
    /// Unix seconds; 0 for never.
    int64_t videoPlayLastTime_ = 0;
};

}  // namespace lumaloo
