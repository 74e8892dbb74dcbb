#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace lumaloo {

/// Something was read that is not there: an empty handle, an absent record, an unknown name.
class MissingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file cannot be used. The message names the file and, where one is to blame, the line.
class FileError : public std::runtime_error {
public:
    FileError(std::string_view file, std::string_view problem);
    FileError(std::string_view file, int line, std::string_view problem);
};

/// Throws a MissingError that names the type, given as `typeid(T).name()`.
[[noreturn]] void ThrowMissing(const char* mangledType);

/// The name of a type as it is written in the code, without its namespaces.
std::string PlainTypeName(const char* mangledType);

}  // namespace lumaloo
