/*
 * Loads two key and value dictionaries through ReadEntries, which splits a resource into lines and
 * hands each pair to a callback that stores it. The named texts need Initialize before GetText,
 * which does not load them itself, while GetTextNoUpdate loads the numbered ones when needed. When
 * a key occurs twice, the later line wins.
 */
#include "foundation/text/dictionary.hpp"

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/files/resources.hpp"

namespace lumaloo {
namespace {

/// `store` is given each key and value, and tells whether it could use them.
void ReadEntries(std::string_view resource,
                 const std::function<bool(std::string_view key, std::string_view value)>& store) {
    const std::string text = Resources::Instance().Require(resource);
    for (const std::string_view rawLine : Split(text, '\n')) {
        const std::string_view line = Trim(rawLine);
        if (line.empty()) continue;
        const std::vector<std::string_view> parts = SplitNonEmpty(line, ',');
        // A value cannot contain a comma: "a,b,c" splits into three parts, so the line is logged
        // and left out, and reading goes on.
        if (parts.size() != 2 || !store(parts[0], parts[1])) Log::Error("Language error. {}", line);
    }
}

}  // namespace

void DictTool::Initialize() {
    DictTool& self = Instance();
    if (self.isInit_) return;
    self.dict_.clear();
    ReadEntries("config.txt", [&](std::string_view key, std::string_view value) {
        self.dict_[std::string(key)] = value;
        return true;
    });
    // Set only after the read, so if the resource is missing and Require throws, the next
    // Initialize tries again.
    self.isInit_ = true;
}

void DictTool::Reset() {
    // Clearing the flag is what gets Initialize past its early return; it then empties the old
    // entries before reading.
    Instance().isInit_ = false;
    Initialize();
}

std::string DictTool::GetText(std::string_view key) {
    if (const std::string* text = FindIn(Instance().dict_, key)) return *text;
    Log::Error("Language dont has this key:{}", key);
    return "";
}

void DictTool::InitNoUpdate() {
    std::map<int, std::string> texts;
    ReadEntries("languageNoUpdate.txt", [&](std::string_view key, std::string_view value) {
        const std::optional<int> number = ParseInt(key);
        if (number) texts[*number] = value;
        return number.has_value();
    });
    // The map is filled aside and moved in when complete, so a failed read leaves the earlier
    // texts in place.
    Instance().dictNoUpdate_ = std::move(texts);
}

std::string DictTool::GetTextNoUpdate(int key) {
    if (!Instance().dictNoUpdate_) InitNoUpdate();
    if (const std::string* text = FindIn(*Instance().dictNoUpdate_, key)) return *text;
    Log::Error("Language noupdate dont has this key:{}", key);
    return "";
}

}  // namespace lumaloo
