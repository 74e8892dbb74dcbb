#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/world.hpp"
#include "engine/files/preference_file.hpp"

namespace lumaloo {

/// The key-value store that outlives the program. It is written whole, between frames (so that what
/// one frame changes is never half stored), within a second of a change, and on exit. A spare copy
/// stands in when the file is found damaged.
class Preferences : public Service<Preferences> {
public:
    enum class Urgency {
        Soon,
        /// For a value that changes all the time: it goes with the next write, or within a minute.
        Whenever,
    };

    Preferences();
    ~Preferences();

    /// A value of the other kind counts as missing.
    int GetInt(std::string_view key, int missing = 0) const;
    std::string GetString(std::string_view key, std::string_view missing = "") const;
    const PreferenceValue* Find(std::string_view key) const;
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    const PreferenceMap& Values() const { return values_; }

    void SetInt(std::string_view key, int value) { Set(key, value, Urgency::Soon); }
    void SetString(std::string_view key, std::string value, Urgency urgency = Urgency::Soon) {
        Set(key, std::move(value), urgency);
    }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Has what is unsaved written at the end of this frame.
    void Save();

private:
    class Storage;

    void Set(std::string_view key, PreferenceValue value, Urgency urgency);
    void WriteWithin(double seconds);
    void WriteIfDue();

    PreferenceMap values_;
    std::unique_ptr<Storage> storage_;
    std::optional<double> writeDueAtSeconds_;
};

}  // namespace lumaloo
