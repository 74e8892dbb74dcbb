#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lumaloo {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One JSON value. An object keeps its members in order. This small type stands in front of the JSON
/// library, whose header would cost every file that includes it seconds.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array value);
    Json(Object value);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Throws a JsonError for a text that is not JSON or is nested absurdly deep.
    static Json Parse(std::string_view text);
    /// Compact.
    std::string Dump() const;

    bool IsNull() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    // These are as lenient as a loosely typed peer needs: a number may come as text and the reverse,
    // and null or the empty text read as zero. What cannot be converted is a JsonError.
    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    std::string AsText() const;

    /// Empty when the value is of another kind.
    const Array& Items() const;
    const Object& Members() const;
    /// The member of that name, or null.
    const Json* Find(std::string_view name) const;
    /// The member of that name, or a null value.
    const Json& operator[](std::string_view name) const;
    /// Adds or replaces a member; a value that is no object becomes one first.
    Json& Set(std::string name, Json value);

private:
    friend class JsonLibrary;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value_;
};

struct Json::Member {
    std::string name;
    Json value;
};

}  // namespace lumaloo
