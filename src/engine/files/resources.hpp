#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.hpp"

namespace lumaloo {

/// The game's assets, by their path below an asset folder ("Table/equip.txt"). The folders of the
/// world's options are searched first, then the packaged and the baked assets.
class Resources : public Service<Resources> {
public:
    Resources();

    /// The file that holds the resource. A path that would leave the asset folders has none.
    std::optional<std::string> Locate(std::string_view path) const;
    std::optional<std::string> Read(std::string_view path) const;
    /// Like Read, but throws a FileError when there is no such resource.
    std::string Require(std::string_view path) const;
    /// The resources below a folder that have an extension (".xml"), without the folder or extension.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    std::vector<std::string> folders_;
};

}  // namespace lumaloo
