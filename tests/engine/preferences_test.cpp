/*
 * Tests the preference store through restarts, damaged files and failed writes. Values live in
 * memory and reach two files, the main one and a spare, from a writer's thread. Tests therefore
 * poll with StoredWith while the store runs, or shut it down before they look at the files.
 */
#include "engine/files/preferences.hpp"

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/files/files.hpp"
#include "support/world_test.hpp"

namespace lumaloo {
namespace {

namespace fs = std::filesystem;

struct PreferenceStore : WorldTest {
    static Preferences& Store() { return Preferences::Instance(); }

    /// What the file holds once the writer's thread has got as far as the key.
    PreferenceMap StoredWith(const std::string& key) const {
        // Tries for at least ten seconds. A file that is missing or does not parse counts as not
        // yet written, and the empty map at the end makes the caller's check fail.
        for (int attempt = 0; attempt < 10'000; ++attempt) {
            const std::optional<PreferenceMap> values = ReadPreferenceFile(ReadFile(file).value_or(""));
            if (values && values->contains(key)) return *values;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return {};
    }

    const std::string file = dataFolder.Path() + "/preferences.txt";
    const std::string spare = dataFolder.Path() + "/preferences.spare.txt";
};

TEST_F(PreferenceStore, AnyTextSurvivesARestartAndKindsAreKeptApart) {
    // Holds tabs, line ends and a literal %0A, which must not come back as a line break.
    const std::string awkward = "tab\tline\n100%0A\r羊";
    Store().SetString(awkward, awkward);
    Store().SetInt("number", -7);
    Store().SetInt("deleted", 1);
    Store().DeleteKey("deleted");
    Restart();
    EXPECT_EQ(Store().GetString(awkward), awkward);
    EXPECT_EQ(Store().GetInt("number"), -7);
    // A number read as a string gives the fallback, not "-7".
    EXPECT_EQ(Store().GetString("number", "missing"), "missing");
    EXPECT_FALSE(Store().HasKey("deleted"));
}

TEST(PreferenceFile, EveryCutAndEveryChangedByteIsNoticed) {
    const std::string text = WritePreferenceFile({{"coins", 1234}, {"name", "lamb"}});
    ASSERT_TRUE(ReadPreferenceFile(text));
    for (size_t at = 0; at < text.size(); ++at) {
        std::string changed = text;
        // Flips the lowest bit, the smallest change a byte can have.
        changed[at] ^= 1;
        EXPECT_FALSE(ReadPreferenceFile(changed)) << at;
        EXPECT_FALSE(ReadPreferenceFile(text.substr(0, at))) << at;
    }
}

TEST_F(PreferenceStore, ADamagedFileIsSetAsideAndMendedFromTheOther) {
    Store().SetInt("coins", 5);
    // Each round damages the file that the round before it relied on.
    for (const std::string& damaged : {file, spare, file}) {
        // The store must be down first, or its own writing could replace the garbage.
        ShutDown();
        WriteFileAtomically(damaged, "garbage");
        Restart();
        EXPECT_EQ(Store().GetInt("coins"), 5);
        EXPECT_EQ(ReadFile(damaged + ".damaged"), "garbage");
    }
}

TEST_F(PreferenceStore, AnUnchangedStoreIsNotWritten) {
    Store().SetInt("coins", 5);
    Restart();
    Store().SetInt("coins", 6);
    // Back at the stored value, there is nothing left for Save to write.
    Store().SetInt("coins", 5);
    Store().Save();
    // With the file gone, any write would show by bringing it back, whether after two seconds or
    // at shutdown.
    fs::remove(file);
    Pass(2);
    ShutDown();
    EXPECT_FALSE(FileExists(file));
}

TEST_F(PreferenceStore, AChangeIsWrittenWithinASecondButATickingValueWaitsForOne) {
    for (int second = 1; second <= 30; ++second) {
        Store().SetString("clock", std::to_string(second), Preferences::Urgency::Whenever);
        Pass(1);
    }
    // Thirty changes marked Whenever have caused no write so far. The next ordinary change takes
    // the latest clock value along.
    ASSERT_FALSE(FileExists(file));
    Store().SetInt("coins", 5);
    Pass(1);
    EXPECT_EQ(StoredWith("coins"), (PreferenceMap{{"clock", "30"}, {"coins", 5}}));
}

TEST_F(PreferenceStore, SavingWaitsForTheEndOfTheFrame) {
    Store().SetInt("paid", 1);
    Store().Save();
    // Set after Save but in the same frame, so it must be in the same file.
    Store().SetInt("received", 1);
    Step();
    EXPECT_TRUE(StoredWith("paid").contains("received"));
}

TEST_F(PreferenceStore, AFailedWriteIsTriedAgain) {
    // A folder in the place of the new file makes the write fail until it is removed.
    fs::create_directory(file + ".new");
    Store().SetInt("coins", 5);
    ASSERT_TRUE(StepUntil([&] { return Logged("could not be saved"); }, 1e6));
    fs::remove(file + ".new");
    Pass(6);
    EXPECT_TRUE(StoredWith("coins").contains("coins"));
}

TEST_F(PreferenceStore, TheSaveIsTheUsersAlone) {
    // The folder does not exist yet, so the store has to create it with the right permissions
    // itself. The fixture's file and spare still point to the old folder.
    options.dataDir += "/new";
    Restart();
    Store().SetString("token", "secret");
    ShutDown();
    EXPECT_EQ(fs::status(options.dataDir).permissions(), fs::perms(0700));
    EXPECT_EQ(ListFiles(options.dataDir).size(), 2u);
    for (const auto& entry : fs::directory_iterator(options.dataDir)) {
        EXPECT_EQ(entry.status().permissions(), fs::perms(0600)) << entry;
    }
}

}  // namespace
}  // namespace lumaloo
