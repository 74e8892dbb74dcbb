/*
 * Answers calls and static field accesses by name, and turns an unknown name into a MissingError
 * that says which class lacked it.
 */
#include "device/java_class.hpp"

#include <fmt/core.h>

namespace lumaloo {

void JavaClass::Constant(std::string name, JavaValue answer) {
    // The closure owns the answer, and every call returns a copy of it.
    Method(std::move(name), [answer = std::move(answer)] { return answer; });
}

JavaValue JavaClass::Call(std::string_view method, const JavaArguments& arguments) const {
    const auto found = methods_.find(method);
    if (found == methods_.end()) throw MissingError(fmt::format("{} has no method {}", name_, method));
    return found->second(arguments);
}

JavaValue& JavaClass::FieldNamed(std::string_view field) {
    const auto found = fields_.find(field);
    if (found == fields_.end()) throw MissingError(fmt::format("{} has no field {}", name_, field));
    return found->second;
}

}  // namespace lumaloo
