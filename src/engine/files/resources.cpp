/*
 * Looks for assets in an ordered list of root folders. Locate takes the first root that has the
 * file, so an earlier root can replace single files of a later one; Read and Require build on it.
 * List merges the names from all roots instead.
 */
#include "engine/files/resources.hpp"

#include <set>

#include "engine/core/text.hpp"
#include "engine/files/files.hpp"

namespace lumaloo {

Resources::Resources() : folders_(World::Current().Options().assetDirs) {
    const std::string share = ProgramFolder() + "/../share/";
    folders_.push_back(share + "assets");
    folders_.push_back(share + "baked");
}

std::optional<std::string> Resources::Locate(std::string_view path) const {
    // Whole steps are compared, so "a/../b" is refused but "a..b" is not.
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") return {};
    }
    for (const std::string& folder : folders_) {
        std::string file = (folder + "/").append(path);
        if (FileExists(file)) return file;
    }
    return {};
}

std::optional<std::string> Resources::Read(std::string_view path) const {
    const std::optional<std::string> file = Locate(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::string Resources::Require(std::string_view path) const {
    std::optional<std::string> content = Read(path);
    if (!content) throw FileError(path, "no such asset");
    return std::move(*content);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    // The set sorts the names and keeps one of those found under several roots. With ".xml",
    // "ui/a.xml" becomes "ui/a".
    std::set<std::string> names;
    for (const std::string& root : folders_) {
        for (const std::string& file : ListFiles((root + "/").append(folder))) {
            if (file.ends_with(extension)) names.insert(file.substr(0, file.size() - extension.size()));
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace lumaloo
