/*
 * Holds JSON as a variant and converts it to and from nlohmann values. Parse lets the library read
 * the text and Import rebuilds the result as Json; Dump goes the other way through Export. The
 * lenient readers build on AsText: AsNumber parses that text, and AsInteger and AsBool fall back
 * on AsNumber. Lookups by name go through Find, which sees no members in a value that is not an
 * object.
 */
#include "engine/json/json.hpp"

#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/text.hpp"

namespace lumaloo {

/// Converts to and from the library's values.
class JsonLibrary {
public:
    template <class Foreign>
    static Json Import(const Foreign& value) {
        if (value.is_boolean()) return value.template get<bool>();
        // An unsigned value above INT64_MAX would turn negative as int64_t, so it becomes a double
        // and may lose its low digits. This must precede the integer test, which unsigned values
        // pass too.
        if (value.is_number_unsigned() && value.template get<uint64_t>() > INT64_MAX) {
            return value.template get<double>();
        }
        if (value.is_number_integer()) return value.template get<int64_t>();
        if (value.is_number()) return value.template get<double>();
        if (value.is_string()) return value.template get<std::string>();
        if (value.is_array()) {
            Json::Array items;
            for (const auto& item : value) items.push_back(Import(item));
            return items;
        }
        if (!value.is_object()) return {};
        Json::Object members;
        for (const auto& member : value.items()) members.push_back({member.key(), Import(member.value())});
        return members;
    }

    static nlohmann::ordered_json Export(const Json& json) {
        return std::visit([](const auto& value) { return ExportValue(value); }, json.value_);
    }

private:
    // Serves bool, int64_t, double and std::string; for the other kinds the overloads below win,
    // being equally exact matches that are not templates.
    template <class Scalar>
    static nlohmann::ordered_json ExportValue(const Scalar& value) {
        return value;
    }
    static nlohmann::ordered_json ExportValue(std::monostate) { return nullptr; }
    static nlohmann::ordered_json ExportValue(const Json::Array& items) {
        auto array = nlohmann::ordered_json::array();
        for (const Json& item : items) array.push_back(Export(item));
        return array;
    }
    static nlohmann::ordered_json ExportValue(const Json::Object& members) {
        auto object = nlohmann::ordered_json::object();
        for (const auto& [name, value] : members) object[name] = Export(value);
        return object;
    }
};

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(int value) : value_(int64_t{value}) {}
Json::Json(int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array value) : value_(std::move(value)) {}
Json::Json(Object value) : value_(std::move(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// The copy in other is complete before value_ changes, so a value can be assigned from one of its
// own members.
Json& Json::operator=(Json other) noexcept {
    value_ = std::move(other.value_);
    return *this;
}

Json Json::Parse(std::string_view text) {
    constexpr int kMaxDepth = 64;
    // Import recurses once per level, so this limit also bounds its stack use.
    const auto limitDepth = [](int depth, auto /*event*/, const auto& /*value*/) {
        if (depth > kMaxDepth) throw JsonError("the JSON is nested too deeply");
        return true;
    };
    // The library's own message quotes the text, which may hold a token.
    const auto parsed = nlohmann::ordered_json::parse(text, limitDepth, false);
    if (parsed.is_discarded()) throw JsonError("the text is not JSON");
    return JsonLibrary::Import(parsed);
}

std::string Json::Dump() const {
    // Invalid UTF-8 is written as the replacement character instead of throwing.
    return JsonLibrary::Export(*this).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(value_);
}
bool Json::IsText() const {
    return std::holds_alternative<std::string>(value_);
}
bool Json::IsArray() const {
    return std::holds_alternative<Array>(value_);
}
bool Json::IsObject() const {
    return std::holds_alternative<Object>(value_);
}

bool Json::AsBool() const {
    const std::string text = AsText();
    // A bool arrives here as its text. Null, the empty text and "0" are false, "2" is true, and a
    // text that is no number throws.
    return text == "true" || (text != "false" && AsNumber() != 0);
}

int64_t Json::AsInteger() const {
    // Read exactly first, because a double would turn 9007199254740993 into 9007199254740992.
    // Other numbers are rounded, halves away from zero: 2.5 gives 3.
    if (const std::optional<int64_t> exact = ParseInt64(AsText())) return *exact;
    const double number = AsNumber();
    if (std::abs(number) >= 0x1p63) throw JsonError("a JSON number is out of range");
    return std::llround(number);
}

double Json::AsNumber() const {
    // The text of a bool is no number, so a bool is taken here as 1 or 0.
    if (const bool* flag = std::get_if<bool>(&value_)) return *flag;
    const std::string text = AsText();
    const std::optional<double> number = text.empty() ? 0.0 : ParseDouble(text);
    if (!number) throw JsonError("a JSON value is not a number");
    return *number;
}

std::string Json::AsText() const {
    if (IsArray() || IsObject()) throw JsonError("a JSON array or object stands where a plain value belongs");
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    if (const auto* integer = std::get_if<int64_t>(&value_)) return std::to_string(*integer);
    if (const auto* number = std::get_if<double>(&value_)) return fmt::format("{}", *number);
    // Only null and bool get this far; AsBool relies on the texts true and false that Dump gives.
    return IsNull() ? "" : Dump();
}

const Json::Array& Json::Items() const {
    static const Array kNone;
    return IsArray() ? std::get<Array>(value_) : kNone;
}

const Json::Object& Json::Members() const {
    static const Object kNone;
    return IsObject() ? std::get<Object>(value_) : kNone;
}

// The first match wins. The pointer leads into this value, and a Set that adds a member may
// invalidate it.
const Json* Json::Find(std::string_view name) const {
    for (const Member& member : Members()) {
        if (member.name == name) return &member.value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    static const Json kNull;
    const Json* found = Find(name);
    return found ? *found : kNull;
}

Json& Json::Set(std::string name, Json value) {
    if (!IsObject()) value_ = Object();
    if (const Json* old = Find(name)) {
        // Only Find adds the const; this object is not const, so writing is allowed. The member
        // keeps its place in the order.
        const_cast<Json&>(*old) = std::move(value);
    } else {
        std::get<Object>(value_).push_back({std::move(name), std::move(value)});
    }
    return *this;
}

}  // namespace lumaloo
