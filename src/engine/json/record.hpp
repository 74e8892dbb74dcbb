#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maybe.hpp"
#include "engine/core/text.hpp"
#include "engine/json/json.hpp"

/// Declares a record's fields, each as (type, name) or (type, name, default). Reading and writing
/// follow from this one list, under these names and in this order:
///
///     struct S_Common {
///         RECORD((int, ErrCode, -1), (std::string, Msg))
///     };
#define RECORD(...) RECORD_EXTENDING(::lumaloo::EmptyRecord __VA_OPT__(, ) __VA_ARGS__)

/// The same for a record that derives from another; the base's fields come first.
#define RECORD_EXTENDING(Base, ...)                             \
    using IsRecord = void;                                      \
    RECORD_EACH(RECORD_DECLARE, __VA_ARGS__)                    \
    template <class Self, class Visit>                          \
    static void VisitFields(Self& record, const Visit& visit) { \
        Base::VisitFields(record, visit);                       \
        RECORD_EACH(RECORD_VISIT, __VA_ARGS__)                  \
    }

#define RECORD_DECLARE(Type, name, ...) Type name{__VA_ARGS__};
#define RECORD_VISIT(Type, name, ...) visit(#name, record.name);

// Applies a macro to each field. The preprocessor does not recurse, so it is made to rescan 85 times.
#define RECORD_EACH(macro, ...) __VA_OPT__(RECORD_SCAN(RECORD_STEP(macro, __VA_ARGS__)))
#define RECORD_STEP(macro, field, ...) \
    macro field __VA_OPT__(RECORD_AGAIN RECORD_PARENTHESES(macro, __VA_ARGS__))
#define RECORD_AGAIN() RECORD_STEP
#define RECORD_PARENTHESES ()
#define RECORD_SCAN(...) RECORD_SCAN16(RECORD_SCAN16(RECORD_SCAN16(RECORD_SCAN16(__VA_ARGS__))))
#define RECORD_SCAN16(...) RECORD_SCAN4(RECORD_SCAN4(RECORD_SCAN4(RECORD_SCAN4(__VA_ARGS__))))
#define RECORD_SCAN4(...) RECORD_SCAN1(RECORD_SCAN1(RECORD_SCAN1(RECORD_SCAN1(__VA_ARGS__))))
#define RECORD_SCAN1(...) __VA_ARGS__

namespace lumaloo {

struct EmptyRecord {
    template <class Self, class Visit>
    static void VisitFields(Self& /*record*/, const Visit& /*visit*/) {}
};

template <class T>
concept Record = requires { typename T::IsRecord; };

template <Record T>
void FromJson(const Json& json, T& record);
template <Record T>
Json ToJson(const T& record);

// A field of another type is read and written by its own overloads of FromJson and ToJson.
inline void FromJson(const Json& json, Json& value) {
    value = json;
}
inline void FromJson(const Json& json, bool& value) {
    value = json.AsBool();
}
inline void FromJson(const Json& json, int64_t& value) {
    value = json.AsInteger();
}
inline void FromJson(const Json& json, double& value) {
    value = json.AsNumber();
}
inline void FromJson(const Json& json, float& value) {
    value = static_cast<float>(json.AsNumber());
}
inline void FromJson(const Json& json, std::string& value) {
    value = json.AsText();
}
inline void FromJson(const Json& json, int& value) {
    const int64_t wide = json.AsInteger();
    if (!std::in_range<int>(wide)) throw JsonError("a JSON number is out of range");
    value = static_cast<int>(wide);
}

/// A loosely typed peer sends null, "" or [] for a record or list that it does not have.
inline bool IsBlank(const Json& json) {
    return json.IsNull() || (json.IsArray() && json.Items().empty()) ||
           (json.IsText() && json.AsText().empty());
}

template <class T>
void FromJson(const Json& json, std::vector<T>& list) {
    if (!json.IsArray() && !IsBlank(json)) throw JsonError("a JSON value is not an array");
    list.clear();
    for (const Json& item : json.Items()) FromJson(item, list.emplace_back());
}

template <class T>
void FromJson(const Json& json, Maybe<T>& value) {
    value = {};
    if (json.IsNull() || (Record<T> && IsBlank(json))) return;
    value = T{};
    FromJson(json, *value);
}

/// Members that the record lacks are ignored; fields that are absent or null keep their defaults.
template <Record T>
void FromJson(const Json& json, T& record) {
    if (!json.IsObject() && !IsBlank(json)) throw JsonError("a JSON value is not an object");
    T::VisitFields(record, [&](const char* name, auto& field) {
        if (const Json& member = json[name]; !member.IsNull()) FromJson(member, field);
    });
}

inline Json ToJson(Json value) {
    return value;
}

template <class T>
Json ToJson(const std::vector<T>& list) {
    Json::Array items;
    for (const T& item : list) items.push_back(ToJson(item));
    return items;
}

template <class T>
Json ToJson(const Maybe<T>& value) {
    return value ? ToJson(*value) : Json();
}

template <Record T>
Json ToJson(const T& record) {
    Json::Object members;
    T::VisitFields(record,
                   [&](const char* name, const auto& field) { members.push_back({name, ToJson(field)}); });
    return members;
}

template <Record T>
std::string WriteRecord(const T& record) {
    return ToJson(record).Dump();
}

/// The empty text gives nothing; any other text that does not fit the record is a JsonError.
template <Record T>
Maybe<T> ReadRecord(std::string_view text) {
    Maybe<T> record;
    if (!Trim(text).empty()) FromJson(Json::Parse(text), record);
    return record;
}

}  // namespace lumaloo
