/*
 * Checks how layered settings files are merged and how their mistakes are reported, and that
 * resource reads stay inside the asset folders. Each test writes its files and options first and
 * then restarts the world, because the singletons are read afterwards. Errors in settings come out
 * of Settings::Instance itself, so that call is what gets wrapped.
 */
#include "engine/files/settings.hpp"

#include <gmock/gmock.h>

#include "engine/files/resources.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

using SettingsFiles = WorldTest;

TEST_F(SettingsFiles, LaterFilesAreLaidOverEarlierOnes) {
    assetFolder.Write("settings.toml", "[a]\nflag = true\ncount = 1\nratio = 0.5");
    dataFolder.Write("settings.toml", "[a]\ncount = 2\nratio = 2.5\n[server]\nanything = [1]");
    // The file named in the options is laid on last: ratio goes from 0.5 to 2.5 to 3, while flag
    // survives from the first file because no later one sets it.
    options.settingsFile = dataFolder.Write("mine.toml", "a.ratio = 3");
    Restart();
    const Settings& settings = Settings::Instance();
    EXPECT_TRUE(settings.Flag("a.flag"));
    EXPECT_EQ(settings.Integer("a.count"), 2);
    EXPECT_EQ(settings.Number("a.ratio"), 3);
    // An integer is not turned into text; asking for the wrong type throws.
    EXPECT_THROW(settings.Text("a.count"), MissingError);
}

TEST_F(SettingsFiles, ABadFileIsNamedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"[api]\naddress = \"unclosed", ":2: "},
        {"[api]\n\nadress = \"\"", ":3: there is no setting api.adress"},
        {"[api]\naddress = 80", ":2: the wrong kind of value for api.address"},
        {"[api]\naddress = [\"\"]", ":2: the wrong kind of value for api.address"},
    };
    for (const auto& [text, error] : cases) {
        options.settingsFile = dataFolder.Write("mine.toml", text);
        Restart();
        EXPECT_THAT(ErrorOf(Settings::Instance), testing::StartsWith(options.settingsFile + error));
    }
    options.settingsFile += ".absent";
    Restart();
    EXPECT_EQ(ErrorOf(Settings::Instance), options.settingsFile + ": no such settings file");
}

using ResourcePaths = WorldTest;

TEST_F(ResourcePaths, APathCannotLeaveTheAssetFolders) {
    assetFolder.Write("secret.txt", "secret");
    assetFolder.Write("inner/Maps/1.txt", "grid");
    options.assetDirs = {assetFolder.Path() + "/inner"};
    Restart();
    EXPECT_EQ(Resources::Instance().Read("Maps/1.txt"), "grid");
    // The path leads to a file that does exist, one level above the asset folder, so the empty
    // result comes from the refusal and not from a missing file.
    EXPECT_EQ(Resources::Instance().Read("Maps/../../secret.txt"), std::nullopt);
}

}  // namespace
}  // namespace lumaloo
