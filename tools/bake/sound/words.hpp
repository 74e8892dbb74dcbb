#pragma once

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lumaloo::sound {

// A fault within one line of a score. The score reader adds the file and the line.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Range {
    double least;
    double most;
};

// The words of a line. A comment starts with a word that starts with '#', so "F#4" is none.
std::vector<std::string> SplitWords(const std::string& line);

// Cuts "MARKtext" off the end of the word and returns the text.
std::optional<std::string_view> CutSuffix(std::string_view& word, char mark);

// Reads a decimal or a fraction such as "1/3". `what` names it in the error.
double ReadNumber(std::string_view text, std::string_view what, Range range);

// The "key=value" words of a line.
class Options {
public:
    explicit Options(std::span<const std::string> words);

    // Leaves the value as it is when the line does not give the key.
    void Take(const std::string& key, double& value, Range range);
    void RefuseTheRest() const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace lumaloo::sound
