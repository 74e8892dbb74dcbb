#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace lumaloo::server {

using Json = nlohmann::json;

/// Reads a request record. A field that is missing or of the wrong type is a Refusal.
class Fields {
public:
    explicit Fields(const Json& record) : record_(record) {}

    bool Has(const char* name) const;
    /// A whole number of 32 bits, which the game sends sometimes as a number and sometimes as text.
    int64_t Integer(const char* name) const;
    std::string Text(const char* name) const;
    double Number(const char* name) const;

private:
    const Json& Get(const char* name) const;

    const Json& record_;
};

/// Nothing unless the whole text is a decimal number.
std::optional<int64_t> IntegerOf(std::string_view text);

/// What the player is told about a request that makes no sense.
constexpr const char* kBadRequest = "请求参数有误";

}  // namespace lumaloo::server
