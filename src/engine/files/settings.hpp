#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/string_map.hpp"
#include "engine/core/world.hpp"

namespace lumaloo {

/// The deployment settings, by dotted name ("api.address"): the packaged settings.toml, with the one
/// in the data folder and then the one of the world's options laid over it. The packaged file holds
/// every setting, so an unknown name or a value of another kind in the others is a FileError.
class Settings : public Service<Settings> {
public:
    using Value = std::variant<bool, int64_t, double, std::string>;

    Settings();

    // These throw a MissingError for a name that is no setting of that kind.
    bool Flag(std::string_view name) const;
    int64_t Integer(std::string_view name) const;
    double Number(std::string_view name) const;
    const std::string& Text(std::string_view name) const;

    /// A text setting that is one of some words, as the enumerator of the same position.
    template <class Enum>
    Enum Choice(std::string_view name, const std::vector<std::string>& words) const {
        return static_cast<Enum>(IndexAmong(name, words));
    }

    /// Changes a setting for this world only.
    void Override(std::string_view name, Value value);

    /// The files that were read, in order. Their [server] tables are the server's to read.
    const std::vector<std::string>& Files() const { return files_; }

private:
    void Load(const std::string& file);
    size_t IndexAmong(std::string_view name, const std::vector<std::string>& words) const;
    template <class T>
    const T& Get(std::string_view name) const;

    StringMap<Value> values_;
    /// The file and line that gave each its value.
    StringMap<std::pair<std::string, int>> sources_;
    std::vector<std::string> files_;
};

}  // namespace lumaloo
