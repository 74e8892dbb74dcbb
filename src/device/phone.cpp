/*
 * Routes Java calls and field accesses by name to the class registered for them. A call on an
 * object takes the same path as a static one, because the object's id is its class name.
 * SwitchOnPhone defines the classes first and only then lends the phone out as the Java runtime.
 */
#include "device/phone.hpp"

#include <fmt/core.h>

#include "device/classes/classes.hpp"

namespace lumaloo {

JavaClass& Phone::Define(std::string_view className) {
    const std::string name(className);
    // try_emplace leaves an existing class untouched, so several definers can add to the same one.
    return classes_.try_emplace(name, name).first->second;
}

JavaClass& Phone::ClassNamed(std::string_view className) {
    const auto found = classes_.find(className);
    if (found == classes_.end()) throw MissingError(fmt::format("the phone has no class {}", className));
    return found->second;
}

JavaValue Phone::CallStatic(std::string_view className, std::string_view method,
                            const JavaArguments& arguments) {
    return ClassNamed(className).Call(method, arguments);
}

JavaValue Phone::Call(const JavaObject& object, std::string_view method, const JavaArguments& arguments) {
    return CallStatic(object.id, method, arguments);
}

JavaValue Phone::GetStatic(std::string_view className, std::string_view field) {
    return ClassNamed(className).FieldNamed(field);
}

void Phone::SetStatic(std::string_view className, std::string_view field, JavaValue value) {
    ClassNamed(className).FieldNamed(field) = std::move(value);
}

void SwitchOnPhone() {
    Phone& phone = Phone::Instance();
    DefineClasses(phone);
    Provided<JavaRuntime>::Lend(phone);
}

}  // namespace lumaloo
