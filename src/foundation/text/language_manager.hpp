#pragma once

#include <string>
#include <string_view>

#include "engine/core/text.hpp"
#include "ui/text/localization.hpp"

namespace lumaloo {

enum class LanguageType { LANGUAGE_CHINESE = 0, LANGUAGE_ENGLISH = 1 };

/// The language manager: the player's texts by key, and the switch between the languages.
class LanguageManger : public Service<LanguageManger> {
public:
    static LanguageManger& GetMe() { return Instance(); }

    std::string GetWords(std::string_view key) const {
        return key.empty() ? "" : Localization::Instance().Get(key);
    }

    void ExchangeLanguage(LanguageType type) {
        mLangType = type;
        Localization::Instance().SetLanguage(type == LanguageType::LANGUAGE_CHINESE ? "chinese" : "english");
    }

    /// These only note the type; the texts stay as they are.
    void SetLangType(LanguageType type) { mLangType = type; }
    LanguageType GetLangType() const { return mLangType; }

private:
    LanguageType mLangType = LanguageType::LANGUAGE_CHINESE;
};

/// The text of a key, with the values in place of its {0}, {1}...
inline std::string TextOf(std::string_view key, const std::vector<std::string>& values = {}) {
    return FillPlaceholders(LanguageManger::GetMe().GetWords(key), values);
}

}  // namespace lumaloo
