#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/string_map.hpp"
#include "engine/java/java.hpp"

namespace lumaloo {

/// One class of the stand-in phone: methods and static fields by name. It has at most one object, so
/// a method may be called on that or statically. Defining a name again replaces it.
class JavaClass {
public:
    explicit JavaClass(std::string name) : name_(std::move(name)) {}

    /// The body takes the `JavaArguments` or nothing, and may return a value.
    template <class Body>
    void Method(std::string name, Body body) {
        methods_[std::move(name)] = [body = std::move(body)](const JavaArguments& arguments) -> JavaValue {
            if constexpr (std::is_invocable_v<Body>) {
                return ResultOf(body);
            } else {
                return ResultOf([&] { return body(arguments); });
            }
        };
    }
    /// A method that always gives this answer; without one, a method that does nothing.
    void Constant(std::string name, JavaValue answer = {});
    void Field(std::string name, JavaValue value) { fields_[std::move(name)] = std::move(value); }

    /// Its one object, for a method such as "Instance" to return.
    JavaObject Object() const { return {name_}; }

    // These throw a MissingError for an unknown name.
    JavaValue Call(std::string_view method, const JavaArguments& arguments) const;
    JavaValue& FieldNamed(std::string_view field);

private:
    template <class Body>
    static JavaValue ResultOf(const Body& body) {
        if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
            body();
            return {};
        } else {
            return body();
        }
    }

    std::string name_;
    StringMap<std::function<JavaValue(const JavaArguments&)>> methods_;
    StringMap<JavaValue> fields_;
};

}  // namespace lumaloo
