/*
 * Reads clips from XML and keeps them by name, so that a file is parsed only when its name is not
 * known yet. ReadClip handles the outer element and ReadTrack each child. Both pass a value that
 * does not parse to the Fail of the element it stands in.
 */
#include "engine/animation/clip.hpp"

#include "engine/core/string_map.hpp"
#include "engine/core/text.hpp"
#include "engine/core/world.hpp"
#include "engine/files/xml.hpp"
#include "engine/scene/binder.hpp"

namespace lumaloo {
namespace {

struct LoadedClips : Service<LoadedClips> {
    StringMap<Clip> byName;
};

Clip::Property ReadProperty(const XmlElement& element) {
    const std::string& name = element.Require("property");
    if (name == "position") return Clip::Property::Position;
    if (name == "scale") return Clip::Property::Scale;
    if (name == "rotation") return Clip::Property::Rotation;
    if (name == "alpha") return Clip::Property::Alpha;
    element.Fail("a track's property is position, scale, rotation or alpha");
}

Clip::Track ReadTrack(const XmlElement& element) try {
    std::vector<Curve::Key> x, y;
    // Every key feeds both curves at the same time: "0.1: 1.2 0.8" gives 1.2 to x and 0.8 to y.
    for (const std::string_view key : Split(element.Require("keys"), ';')) {
        const std::vector<std::string_view> halves = Split(key, ':');
        if (halves.size() != 2) element.Fail("a key is written \"time: value\"");
        float time = 0;
        Vec2 value{};
        ParseValue(halves[0], time);
        ParseValue(halves[1], value);
        x.push_back({time, value.x});
        y.push_back({time, value.y});
    }
    const std::string* target = element.Find("target");
    // An absent target becomes an empty string, which Animation::Play takes as its own object.
    return {target ? *target : "", ReadProperty(element), Curve(std::move(x)), Curve(std::move(y))};
} catch (const std::invalid_argument& error) {
    // This also catches the Curve constructor's refusal of times that do not rise.
    element.Fail(error.what());
}

Clip ReadClip(std::string_view name, const XmlElement& element) try {
    Clip clip{.name = std::string(name)};
    ParseValue(element.Require("duration"), clip.durationSeconds);
    // Animation::OnFrame divides by the duration, so 0 must not get through.
    if (clip.durationSeconds <= 0) element.Fail("a clip takes some time");
    if (const std::string* wrap = element.Find("wrap")) ParseValue(*wrap, clip.wrap);
    for (const XmlElement& track : element.children) clip.tracks.push_back(ReadTrack(track));
    return clip;
} catch (const std::invalid_argument& error) {
    element.Fail(error.what());
}

}  // namespace

const Clip& Clip::Named(std::string_view name) {
    StringMap<Clip>& clips = LoadedClips::Instance().byName;
    if (const Clip* known = FindIn(clips, name)) return *known;
    // Parsed in full before it is stored, so a failure leaves no half-read clip behind.
    Clip clip = ReadClip(name, XmlElement::Load("Clips/" + std::string(name) + ".xml"));
    // Animation holds pointers to the clip and its tracks while it plays, so a stored clip must
    // stay in place.
    return clips.emplace(name, std::move(clip)).first->second;
}

}  // namespace lumaloo
