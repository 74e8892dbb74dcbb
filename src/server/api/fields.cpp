/*
 * Turns the fields of a JSON request record into checked C++ values. The typed readers go through
 * Get, which refuses a missing field, and then check type and range themselves. Integer hands both
 * spellings of a number to IntegerOf, so they meet the same limits.
 */
#include "server/api/fields.hpp"

#include <charconv>
#include <utility>

#include <nlohmann/json.hpp>

#include "server/books/refusal.hpp"

namespace lumaloo::server {

// An empty or overflowing text gives nothing, and so do "+5", " 5" and "5x"; "-5" is read.
std::optional<int64_t> IntegerOf(std::string_view text) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

bool Fields::Has(const char* name) const {
    return record_.contains(name);
}

const Json& Fields::Get(const char* name) const {
    Require(Has(name), kBadRequest);
    return record_.at(name);
}

int64_t Fields::Integer(const char* name) const {
    const Json& value = Get(name);
    const std::optional<int64_t> number = IntegerOf(value.is_number_integer() ? value.dump() : Text(name));
    Require(number && std::in_range<int32_t>(*number), kBadRequest);
    return *number;
}

std::string Fields::Text(const char* name) const {
    constexpr size_t kLongestTextBytes = 512;
    const auto* text = Get(name).get_ptr<const std::string*>();
    Require(text && text->size() <= kLongestTextBytes, kBadRequest);
    return *text;
}

double Fields::Number(const char* name) const {
    Require(Get(name).is_number(), kBadRequest);
    return Get(name).get<double>();
}

}  // namespace lumaloo::server
