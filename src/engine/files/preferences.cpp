/*
 * Holds the preferences in memory and stores them as two identical files. A change only sets a due
 * time. At the end of a frame WriteIfDue hands the values to Storage once that time has come and
 * no earlier write is running. Without a data folder storage_ stays null and the values last only
 * as long as the object.
 */
#include "engine/files/preferences.hpp"

#include <cstdio>
#include <future>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/string_map.hpp"
#include "engine/files/files.hpp"

namespace lumaloo {
namespace {

constexpr double kSoonSeconds = 0.25;
constexpr double kWheneverSeconds = 60;
constexpr double kRetrySeconds = 5;

}  // namespace

/// The file and its spare. They are written by a thread of their own, because a sync can take longer
/// than a frame.
class Preferences::Storage {
public:
    explicit Storage(const std::string& folder)
        : file_(folder + "/preferences.txt"), spare_(folder + "/preferences.spare.txt") {}

    PreferenceMap Load() {
        std::optional<PreferenceMap> values = LoadOrSetAside(file_);
        std::optional<PreferenceMap> spare = LoadOrSetAside(spare_);
        // Two missing files compare equal, so a first start counts as intact and writes nothing
        // yet.
        intact_ = values == spare;
        if (!values) values = std::move(spare);
        // Kept as text, so that StartWriting can tell whether anything differs from what the files
        // hold.
        stored_ = WritePreferenceFile(values.value_or(PreferenceMap()));
        return values.value_or(PreferenceMap());
    }

    /// False when the two files are not both known to hold what was last loaded or written.
    bool Intact() const { return intact_; }

    bool Busy() {
        if (!writing_.valid()) return false;
        // A wait of zero seconds only asks for the state and does not hold up the frame.
        if (writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
        Finish();
        return false;
    }

    void StartWriting(const PreferenceMap& values) {
        // The running thread reads stored_, so it must end before stored_ changes. Its failure
        // also clears intact_, which the next test needs.
        Finish();
        std::string text = WritePreferenceFile(values);
        if (intact_ && text == stored_) return;
        stored_ = std::move(text);
        // Assumed for now; Finish takes it back when the write has thrown.
        intact_ = true;
        writing_ = std::async(std::launch::async, [this] {
            // One after the other: if the first write throws, the spare is not touched.
            WriteFileAtomically(file_, stored_);
            WriteFileAtomically(spare_, stored_);
        });
    }

    void Finish() {
        try {
            // get() rethrows what the thread threw and leaves the future invalid, so a second
            // Finish does nothing.
            if (writing_.valid()) writing_.get();
        } catch (const std::exception& error) {
            Log::Error("The game could not be saved: {}", error.what());
            intact_ = false;
        }
    }

private:
    static std::optional<PreferenceMap> LoadOrSetAside(const std::string& path) {
        const std::optional<std::string> text = ReadFile(path);
        if (!text) return {};
        std::optional<PreferenceMap> values = ReadPreferenceFile(*text);
        if (!values) {
            Log::Warning("{0} is damaged and is set aside as {0}.damaged", path);
            std::rename(path.c_str(), (path + ".damaged").c_str());
        }
        return values;
    }

    std::string file_;
    std::string spare_;
    std::string stored_;
    bool intact_ = true;
    // Declared last and so destroyed first: a future from std::async waits for its thread, which
    // still uses the strings above.
    std::future<void> writing_;
};

Preferences::Preferences() {
    World& world = World::Current();
    if (world.Options().dataDir.empty()) return;
    storage_ = std::make_unique<Storage>(world.Options().dataDir);
    values_ = storage_->Load();
    // One file was missing, damaged or different, so both are written anew at the first chance.
    if (!storage_->Intact()) WriteWithin(0);
    world.onFrameEnd.Connect(*this, [this] { WriteIfDue(); });
}

Preferences::~Preferences() {
    if (!storage_) return;
    storage_->StartWriting(values_);
    storage_->Finish();
}

const PreferenceValue* Preferences::Find(std::string_view key) const {
    return FindIn(values_, key);
}

int Preferences::GetInt(std::string_view key, int missing) const {
    // get_if gives null for a null pointer as well as for the other kind, so both cases end in the
    // fallback.
    const int* value = std::get_if<int>(Find(key));
    return value ? *value : missing;
}

std::string Preferences::GetString(std::string_view key, std::string_view missing) const {
    const std::string* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(missing);
}

void Preferences::Set(std::string_view key, PreferenceValue value, Urgency urgency) {
    if (const PreferenceValue* old = Find(key); old && *old == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    WriteWithin(urgency == Urgency::Soon ? kSoonSeconds : kWheneverSeconds);
}

void Preferences::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) WriteWithin(kSoonSeconds);
}

void Preferences::DeleteAll() {
    values_.clear();
    WriteWithin(kSoonSeconds);
}

void Preferences::Save() {
    if (writeDueAtSeconds_) WriteWithin(0);
}

void Preferences::WriteWithin(double seconds) {
    const double due = Clock::Instance().RealSeconds() + seconds;
    // The earlier time wins. With a write due in 60 seconds, an urgent change brings it down to
    // 0.25, and a later unhurried one does not push it back.
    writeDueAtSeconds_ = std::min(due, writeDueAtSeconds_.value_or(due));
}

void Preferences::WriteIfDue() {
    // Busy comes first because it collects the result of a finished write, on which Intact
    // depends.
    if (storage_->Busy()) return;
    // Runs each frame while a failure stands, yet does not postpone the retry: a due time of 105
    // set at 100 stays when 101 offers 106.
    if (!storage_->Intact()) WriteWithin(kRetrySeconds);
    if (!writeDueAtSeconds_ || Clock::Instance().RealSeconds() < *writeDueAtSeconds_) return;
    writeDueAtSeconds_.reset();
    storage_->StartWriting(values_);
}

}  // namespace lumaloo
