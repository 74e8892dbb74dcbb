/*
 * Flattens layered TOML files into one map from dotted names to typed values. The first file
 * loaded fixes which names exist and of what kind they are, and later files may only replace
 * values. Beside each value its file and line are kept, so that a value found wrong later can
 * still be traced to its place. The typed getters all go through Get.
 */
#include "engine/files/settings.hpp"

#include <fmt/core.h>
#include <toml++/toml.h>

#include "engine/core/text.hpp"
#include "engine/files/files.hpp"
#include "engine/files/resources.hpp"

namespace lumaloo {
namespace {

constexpr std::string_view kFileName = "settings.toml";

std::optional<Settings::Value> ValueOf(const toml::node& node) {
    if (const auto* flag = node.as_boolean()) return flag->get();
    if (const auto* integer = node.as_integer()) return integer->get();
    if (const auto* number = node.as_floating_point()) return number->get();
    if (const auto* text = node.as_string()) return text->get();
    // Arrays, dates and times end here, and Load rejects them as the wrong kind.
    return {};
}

template <class Visit>
void ForEachSetting(const toml::table& table, const std::string& prefix, const Visit& visit) {
    for (const auto& [key, node] : table) {
        const std::string name = prefix + std::string(key.str());
        // The full dotted name is compared, so only the top-level table is skipped; "api.server"
        // would still be visited.
        if (name == "server") continue;
        if (const toml::table* inner = node.as_table()) {
            ForEachSetting(*inner, name + ".", visit);
        } else {
            visit(name, node);
        }
    }
}

toml::table Parse(const std::string& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw FileError(file, "no such settings file");
    try {
        return toml::parse(*text);
    } catch (const toml::parse_error& error) {
        // The parser's error becomes a FileError, so callers see syntax mistakes and bad values as
        // the same type.
        throw FileError(file, static_cast<int>(error.source().begin.line), error.description());
    }
}

}  // namespace

Settings::Settings() {
    const WorldOptions& options = World::Current().Options();
    // When no asset folder has the file, the bare name is tried in the working folder, and Parse
    // throws if it is not there either.
    Load(Resources::Instance().Locate(kFileName).value_or(std::string(kFileName)));
    const std::string usersFile = fmt::format("{}/{}", options.dataDir, kFileName);
    if (!options.dataDir.empty() && FileExists(usersFile)) Load(usersFile);
    if (!options.settingsFile.empty()) Load(options.settingsFile);
}

void Settings::Load(const std::string& file) {
    // Read before the loop and true for the first file only, as files_ grows just once a file has
    // loaded completely.
    const bool packaged = files_.empty();
    ForEachSetting(Parse(file), "", [&](const std::string& name, const toml::node& node) {
        const int line = static_cast<int>(node.source().begin.line);
        const Value* known = FindIn(values_, name);
        if (!known && !packaged) throw FileError(file, line, "there is no setting " + name);

        std::optional<Value> value = ValueOf(node);
        // Lets a later file write 5 where the first has 5.0. The integer is stored as a double, so
        // the kind stays the same.
        if (known && std::holds_alternative<double>(*known) && node.is_integer()) value = node.value_or(0.0);
        if (!value || (known && known->index() != value->index())) {
            throw FileError(file, line, "the wrong kind of value for " + name);
        }
        values_[name] = std::move(*value);
        sources_[name] = {file, line};
    });
    files_.push_back(file);
}

template <class T>
const T& Settings::Get(std::string_view name) const {
    // An unknown name gives a null pointer, which get_if passes on as null, so it fails just like
    // a wrong kind.
    const T* value = std::get_if<T>(FindIn(values_, name));
    if (!value) throw MissingError(fmt::format("there is no setting {} of that kind", name));
    return *value;
}

bool Settings::Flag(std::string_view name) const {
    return Get<bool>(name);
}
int64_t Settings::Integer(std::string_view name) const {
    return Get<int64_t>(name);
}
double Settings::Number(std::string_view name) const {
    return Get<double>(name);
}
const std::string& Settings::Text(std::string_view name) const {
    return Get<std::string>(name);
}

size_t Settings::IndexAmong(std::string_view name, const std::vector<std::string>& words) const {
    const auto found = std::find(words.begin(), words.end(), Text(name));
    // The position is what Choice casts, so the words must stand in the order of the enumerators:
    // the second word gives 1.
    if (found != words.end()) return found - words.begin();
    // Text has already thrown for an unknown name, and Load fills both maps together, so there is
    // an entry here.
    const auto& [file, line] = *FindIn(sources_, name);
    throw FileError(file, line, fmt::format("{} is one of: {}", name, Join(words, ", ")));
}

void Settings::Override(std::string_view name, Value value) {
    Value* known = FindIn(values_, name);
    // A new name is refused, so the set of settings stays as the files left it.
    if (!known) throw MissingError(fmt::format("there is no setting {}", name));
    *known = std::move(value);
}

}  // namespace lumaloo
