/*
 * Reads attribute text into typed values and throws std::invalid_argument, quoting the text, when
 * the form is wrong. Most single values pass through one check that unwraps a parser's optional
 * result. Vectors and margins are read as a list of floats first, and only then is the length of
 * that list checked.
 */
#include "engine/scene/binder.hpp"

#include <fmt/core.h>

#include "engine/core/text.hpp"

namespace lumaloo {
namespace {

[[noreturn]] void ThrowNot(std::string_view kind, std::string_view text) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, kind));
}

template <class T>
T Require(const std::optional<T>& value, std::string_view kind, std::string_view text) {
    if (!value) ThrowNot(kind, text);
    return *value;
}

// One number stands for all: with a count of 4, "5" gives 5, 5, 5, 5, while "1 2 3" throws.
std::vector<float> Numbers(std::string_view text, size_t count) {
    std::vector<float> numbers;
    ParseValue(text, numbers);
    if (numbers.size() == 1) return std::vector(count, numbers[0]);
    if (numbers.size() != count) ThrowNot(fmt::format("one number or {}", count), text);
    return numbers;
}

}  // namespace

void ParseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false") ThrowNot("true or false", text);
    value = text == "true";
}

void ParseValue(std::string_view text, int& value) {
    value = Require(ParseInt(text), "an integer", text);
}
void ParseValue(std::string_view text, float& value) {
    value = Require(ParseFloat(text), "a number", text);
}
void ParseValue(std::string_view text, std::string& value) {
    value = text;
}
void ParseValue(std::string_view text, Color& value) {
    value = Require(ParseColor(text), "a colour", text);
}

void ParseValue(std::string_view text, Vec2& value) {
    const std::vector<float> n = Numbers(text, 2);
    value = {n[0], n[1]};
}

void ParseValue(std::string_view text, Margins& value) {
    const std::vector<float> n = Numbers(text, 4);
    value = {n[0], n[1], n[2], n[3]};
}

void ParseValue(std::string_view text, std::vector<float>& values) {
    values.clear();
    // Each word is parsed straight into a new element, so a bad word throws with the earlier
    // numbers already in the list.
    for (const std::string_view word : Words(text)) ParseValue(word, values.emplace_back());
}

void ParseValue(std::string_view text, std::vector<std::string>& values) {
    const std::vector<std::string_view> words = Words(text);
    // The words are views into the text; assigning them copies the characters, so the values can
    // outlive it.
    values.assign(words.begin(), words.end());
}

void Binder::ThrowUnknownChoice(std::string_view name, std::string_view text) {
    ThrowNot(fmt::format("a known {}", name), text);
}

}  // namespace lumaloo
