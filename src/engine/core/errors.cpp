/*
 * Builds the messages of the engine's exceptions and shortens mangled type names for them.
 */
#include "engine/core/errors.hpp"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <fmt/core.h>

namespace lumaloo {

FileError::FileError(std::string_view file, std::string_view problem)
    : runtime_error(fmt::format("{}: {}", file, problem)) {}

FileError::FileError(std::string_view file, int line, std::string_view problem)
    : runtime_error(fmt::format("{}:{}: {}", file, line, problem)) {}

void ThrowMissing(const char* mangledType) {
    throw MissingError(fmt::format("there is no {}", PlainTypeName(mangledType)));
}

std::string PlainTypeName(const char* mangledType) {
    // The demangled text is allocated with malloc, hence `std::free`; null means the name could
    // not be read, and it is then used as it is.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangledType, nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = readable ? readable.get() : mangledType;
    // Searches backwards from the first `<`, so that scopes inside template arguments are left
    // alone: `lumaloo::Ref<lumaloo::Log>` becomes `Ref<lumaloo::Log>`.
    const size_t scope = name.rfind("::", name.find('<'));
    return std::string(scope == std::string_view::npos ? name : name.substr(scope + 2));
}

}  // namespace lumaloo
