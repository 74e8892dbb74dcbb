/*
 * Holds the texts of all languages by key and returns the one for the current language, an index
 * into both kLanguages and each entry. The constructor takes the saved language and loads every
 * file; SetLanguage saves the new choice and signals listeners to fetch their texts again.
 */
#include "ui/text/localization.hpp"

#include <fmt/core.h>

#include "engine/core/text.hpp"
#include "engine/files/preferences.hpp"
#include "engine/files/resources.hpp"

namespace lumaloo {
namespace {

// An unknown language is found at the end, index 2, which the remainder turns into 0; "english"
// stays 1.
size_t IndexOf(std::string_view language) {
    const auto& all = Localization::kLanguages;
    return (std::find(all.begin(), all.end(), language) - all.begin()) % all.size();
}

}  // namespace

Localization::Localization() : language_(IndexOf(Preferences::Instance().GetString(kPreferenceKey))) {
    for (const std::string& name : Resources::Instance().List("Texts", ".txt"))
        Load("Texts/" + name + ".txt");
}

void Localization::SetLanguage(std::string_view language) {
    const size_t before = std::exchange(language_, IndexOf(language));
    // Saves the language that was settled on, not the name passed in.
    Preferences::Instance().SetString(kPreferenceKey, std::string(Language()));
    // Emitted after the switch, so listeners that call Get receive the new texts.
    if (language_ != before) onLanguageChanged.Emit();
}

std::string Localization::Get(std::string_view key) const {
    const Translations* texts = FindIn(texts_, key);
    return texts ? (*texts)[language_] : std::string(key);
}

void Localization::Load(const std::string& path) {
    const std::string content = Resources::Instance().Require(path);
    int lineNumber = 0;
    for (const std::string_view line : Split(content, '\n')) {
        // Counted before blank lines and comments are skipped, so that errors name the right line.
        ++lineNumber;
        if (Trim(line).empty() || line.starts_with('#')) continue;
        const std::vector<std::string_view> cells = Split(line, '\t');
        if (cells.size() != 1 + kLanguages.size()) {
            throw FileError(path, lineNumber, "a line has a key, the Chinese text and the English text");
        }
        const auto [entry, isNew] = texts_.try_emplace(std::string(cells[0]));
        // The map is shared by all files, so a key may appear only once among them.
        if (!isNew) throw FileError(path, lineNumber, fmt::format("{} has a text already", cells[0]));
        for (size_t i = 0; i < kLanguages.size(); ++i)
            entry->second[i] = ReplaceAll(cells[i + 1], "\\n", "\n");
    }
}

}  // namespace lumaloo
