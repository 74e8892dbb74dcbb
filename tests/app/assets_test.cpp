/*
 * Loads the main root, the templates of four folders, the clips and the translated texts, to find
 * broken assets before a player does. Templates are instantiated hidden, and their labels are then
 * checked in each language for letters that no font has and for text that had to shrink too far.
 * Errors are collected for each asset, so one broken file does not hide the next.
 */
#include <fmt/core.h>

#include "app/game.hpp"
#include "engine/animation/clip.hpp"
#include "engine/core/text.hpp"
#include "engine/files/resources.hpp"
#include "support/world_test.hpp"
#include "ui/templates/templates.hpp"
#include "ui/text/label.hpp"
#include "ui/text/localization.hpp"

namespace lumaloo {
namespace {

class AssetsTest : public WorldTest {
public:
    static void ExpectGlyphs(std::string_view text, std::string_view where) {
        for (const Letter& letter : ReadLetters(text, true)) {
            // A line break is exempt, because it draws nothing and needs no glyph.
            EXPECT_TRUE(letter.codePoint == U'\n' || Fonts::Instance().HasGlyph(letter.codePoint))
                << "no font has " << ToUtf8({&letter.codePoint, 1}) << " in " << where;
        }
    }
};

// Loading fails on an unbound field and on an unknown attribute, handler, sprite, sound, clip or key.
TEST_F(AssetsTest, EveryTemplateLoadsAndItsWordsFitInBothLanguages) {
    // A factor on the size: lettering of 20 may come down to 11, but not below.
    constexpr float kSmallestReadableShrinkage = 0.55f;
    // Templates are built from these components, so they must be known before the first load.
    RegisterComponents();
    std::vector<std::string> paths = {"Roots/Main"};
    for (const std::string folder : {"Windows", "Widget", "EffectParticle", "Device"}) {
        for (const std::string& name : Resources::Instance().List(folder, ".xml"))
            paths.push_back(fmt::format("{}/{}", folder, name));
    }
    for (const std::string& path : paths) {
        // ErrorOf takes the whole check as a function, so a failed load becomes a message and the
        // loop goes on.
        const auto check = [&] {
            SceneObject& root = Template::Load(path).InstantiateHidden(Root());
            for (const std::string_view language : Localization::kLanguages) {
                // The language changes while the instance lives, so its labels must follow without
                // a new load.
                Localization::Instance().SetLanguage(language);
                for (Label* label : root.AllInChildren<Label>()) {
                    ExpectGlyphs(label->Text(), path);
                    EXPECT_GE(label->Shrinkage(), kSmallestReadableShrinkage)
                        << label->Object().Path() << ": " << label->Text();
                }
            }
            // Removes the instance before the next template is loaded, so that they do not pile up
            // under the root.
            root.Destroy();
        };
        EXPECT_EQ(ErrorOf(check), "") << path;
    }
}

TEST_F(AssetsTest, EveryClipLoadsAndEveryTextCanBeShown) {
    for (const std::string& name : Resources::Instance().List("Clips", ".xml")) {
        EXPECT_EQ(ErrorOf([&] { Clip::Named(name); }), "");
    }
    for (const auto& [key, translations] : Localization::Instance().All()) {
        for (const std::string& text : translations) {
            // An empty translation would pass the check for glyphs, so it is caught separately.
            EXPECT_FALSE(text.empty()) << key;
            ExpectGlyphs(text, key);
        }
    }
}

}  // namespace
}  // namespace lumaloo
