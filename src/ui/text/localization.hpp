#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/string_map.hpp"
#include "engine/core/world.hpp"

namespace lumaloo {

/// The player's texts by key, from every file under "Texts/". A line is a key, the Chinese text and the
/// English text, separated by tabs; "\n" is a line break and a line that starts with '#' a comment.
class Localization : public Service<Localization> {
public:
    static constexpr std::array<std::string_view, 2> kLanguages = {"chinese", "english"};
    static constexpr std::string_view kPreferenceKey = "Language";

    using Translations = std::array<std::string, kLanguages.size()>;

    Localization();

    std::string_view Language() const { return kLanguages[language_]; }
    /// Kept in the preferences. An unknown language counts as the first.
    void SetLanguage(std::string_view language);

    /// The key itself when it is unknown.
    std::string Get(std::string_view key) const;
    bool Has(std::string_view key) const { return texts_.contains(key); }
    const StringMap<Translations>& All() const { return texts_; }

    Signal<> onLanguageChanged;

private:
    void Load(const std::string& path);

    StringMap<Translations> texts_;
    size_t language_ = 0;
};

}  // namespace lumaloo
