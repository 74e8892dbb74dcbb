#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/string_map.hpp"
#include "engine/core/world.hpp"

namespace lumaloo {

/// The two resources of "key,value" lines: config.txt by name and languageNoUpdate.txt by number.
/// A bad line or an unknown key is logged, and the key reads as empty; a missing file is a FileError.
class DictTool : public Service<DictTool> {
public:
    /// Reads the configuration, unless it has been read.
    static void Initialize();
    static bool IsInit() { return Instance().isInit_; }
    /// Reads the configuration again.
    static void Reset();
    static std::string GetText(std::string_view key);

    static void InitNoUpdate();
    /// Reads its file on first use.
    static std::string GetTextNoUpdate(int key);

private:
    StringMap<std::string> dict_;
    bool isInit_ = false;
    std::optional<std::map<int, std::string>> dictNoUpdate_;
};

}  // namespace lumaloo
