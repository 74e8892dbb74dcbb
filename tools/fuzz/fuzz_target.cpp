/*
 * Passes libFuzzer's bytes to the program's TryInput, and turns a broken promise into an exception
 * that nothing here catches.
 */
#include "fuzz_target.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>

void lumaloo::Insist(bool holds, std::string_view promise) {
    if (!holds) throw std::logic_error("broken promise: " + std::string(promise));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    lumaloo::TryInput({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
