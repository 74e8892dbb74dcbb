/*
 * Validates SVG sources and renders them to PNG. Read parses the file, sends a Checker through the
 * tree and the shared parts it refers to, and then takes the size and the slice. Render runs
 * rsvg-convert as a child process and reworks its output through Picture; it does not repeat the
 * checks of Read. Faults are thrown as BakeError.
 */
#include "bake/art/drawing.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

#include <fmt/core.h>
#include <pugixml.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/art/bake_error.hpp"
#include "bake/art/picture.hpp"

namespace lumaloo {
namespace {

pugi::xml_document Parse(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        throw BakeError(path, "cannot be read");
    }
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
        // The parser reports an offset, which becomes a line by counting the newlines before it:
        // two of them give "path:3". The offset is capped at the length of the text to keep the
        // iterator in range.
        const auto end = text.begin() + std::min(result.offset, std::ssize(text));
        throw BakeError(fmt::format("{}:{}", path, std::count(text.begin(), end, '\n') + 1),
                        result.description());
    }
    return document;
}

int ReadLength(pugi::xml_node root, const char* name, const std::string& path) {
    const std::string_view text = root.attribute(name).value();
    int length = 0;
    // The number must use up the whole text, so "100px" is refused. A missing attribute reads as
    // empty text and leaves length at 0, as does a number too large for int, and the last test
    // refuses both.
    if (std::from_chars(text.begin(), text.end(), length).ptr != text.end() || length <= 0) {
        throw BakeError(path, fmt::format("the {} of <svg> must be a whole number above 0", name));
    }
    return length;
}

// Needs the width and height of the drawing to be set already, since the borders are measured
// against them. Without the attribute all four borders are 0.
Drawing::Slice ReadSlice(pugi::xml_node root, const Drawing& drawing) {
    Drawing::Slice slice;
    std::istringstream text(root.attribute("data-slice").as_string("0 0 0 0"));
    text >> slice.left >> slice.top >> slice.right >> slice.bottom;
    // Too few numbers or a word fail the stream; anything but white space after the fourth keeps
    // it from reaching the end.
    if (!text || !(text >> std::ws).eof() ||
        std::min({slice.left, slice.top, slice.right, slice.bottom}) < 0) {
        throw BakeError(drawing.path, "data-slice must be four whole numbers: left top right bottom");
    }
    // Borders may meet but not cross: at width 100, left 60 with right 40 passes and left 61 does
    // not.
    if (slice.left + slice.right > drawing.width || slice.top + slice.bottom > drawing.height) {
        throw BakeError(drawing.path, "the borders of data-slice overlap");
    }
    return slice;
}

// The "file#id" or "#id" that an attribute points to, or nothing.
std::string_view ReferenceOf(pugi::xml_attribute attribute) {
    constexpr std::string_view kUrl = "url(";
    const std::string_view value = attribute.value();
    if (value.starts_with(kUrl)) {
        // For "url(#glow)" the bracket is at 9, and 9 - 4 leaves the five characters of "#glow".
        return value.substr(kUrl.size(), value.find(')') - kUrl.size());
    }
    // Matching the end of the name covers both href and xlink:href.
    return std::string_view(attribute.name()).ends_with("href") ? value : std::string_view();
}

pugi::xml_node FindTarget(pugi::xml_node root, std::string_view reference, const std::string& path) {
    const std::string_view id = reference.substr(reference.find('#') + 1);
    const auto target =
        root.find_node([id](pugi::xml_node node) { return node.attribute("id").value() == id; });
    if (!target) {
        throw BakeError(path, fmt::format("{} does not exist", reference));
    }
    return target;
}

// Checks an element of a drawing, with the shared parts that it brings in.
class Checker {
public:
    Checker(pugi::xml_node root, const std::string& path) : root_(root), path_(path) {}

    void CheckElement(pugi::xml_node element) {
        const std::string_view name = element.name();
        if (name == "text") {
            throw BakeError(path_, "<text> is not allowed: words come from labels");
        }
        if (name == "feDropShadow") {
            throw BakeError(path_, "<feDropShadow> is not rendered: use blur, offset and merge");
        }
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string reference(ReferenceOf(attribute));
            // A reference is noted before it is followed. Shared parts that refer to each other
            // would otherwise recurse without end.
            if (reference.find('#') != std::string::npos && seen_.insert(reference).second) {
                CheckReference(reference);
            }
        }
        for (const pugi::xml_node child : element.children()) {
            CheckElement(child);
        }
    }

private:
    void CheckReference(const std::string& reference) {
        const std::string file = reference.substr(0, reference.find('#'));
        if (file.empty()) {
            // The renderer looks a bare "#id" up in the drawing, even when a shared part asks for it.
            FindTarget(root_, reference, path_);
        } else if (file.starts_with('_') && file.find('/') == std::string::npos) {
            // The nodes are handles into this document, so it must live until CheckElement
            // returns. For "art/hen.svg" the folder part is "art/"; without a slash, rfind gives
            // npos, which wraps to 0 and leaves it empty.
            const pugi::xml_document parts = Parse(path_.substr(0, path_.rfind('/') + 1) + file);
            CheckElement(FindTarget(parts, reference, path_));
        } else {
            // The build knows of no other dependency, so a change to any other file would go unnoticed.
            throw BakeError(path_,
                            fmt::format("{}: shared parts come from a _*.svg in the same folder", reference));
        }
    }

    // A handle into the document that Read holds, so a Checker must not outlive that document.
    pugi::xml_node root_;
    std::string path_;
    std::set<std::string> seen_;
};

// Takes the words by value because posix_spawn wants writable strings. The argument list points
// into them and ends with a null pointer. No shell takes part, so spaces in a path need no
// quoting.
bool Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // posix_spawn does not search PATH, so the first word must be a path to the program. A status
    // of 0 means a normal exit with code 0; a signal or another exit code counts as failure.
    return posix_spawn(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Drawing Drawing::Read(const std::string& path) {
    const pugi::xml_document document = Parse(path);
    const pugi::xml_node root = document.child("svg");
    // A file without an <svg> gives an empty node, which passes here and is then refused by
    // ReadLength for its missing width.
    Checker(root, path).CheckElement(root);
    Drawing drawing{path, ReadLength(root, "width", path), ReadLength(root, "height", path)};
    drawing.slice = ReadSlice(root, drawing);
    return drawing;
}

void Drawing::Render(int scale, const std::string& picturePath) const {
    if (!Run({RSVG_CONVERT, "--zoom", std::to_string(scale), "--output", picturePath, path})) {
        throw BakeError(path, "rsvg-convert could not render it");
    }
    // The picture is rewritten in place, so the file is finished only after Save.
    Picture picture = Picture::Load(picturePath);
    picture.BleedColour();
    picture.Save(picturePath);
}

}  // namespace lumaloo
