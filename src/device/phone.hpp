#pragma once

#include <string>
#include <string_view>

#include "device/java_class.hpp"

namespace lumaloo {

/// The stand-in phone: a registry of small Java classes, which the game reaches as its `JavaRuntime`.
/// What a real phone would answer later, a class sends through `JavaMessages`.
class Phone : public Service<Phone>, public JavaRuntime {
public:
    /// The class of this name, made when it is new. It lasts as long as the phone.
    JavaClass& Define(std::string_view className);

    JavaValue CallStatic(std::string_view className, std::string_view method,
                         const JavaArguments& arguments) override;
    JavaValue Call(const JavaObject& object, std::string_view method,
                   const JavaArguments& arguments) override;
    JavaValue GetStatic(std::string_view className, std::string_view field) override;
    void SetStatic(std::string_view className, std::string_view field, JavaValue value) override;

private:
    JavaClass& ClassNamed(std::string_view className);

    StringMap<JavaClass> classes_;
};

/// Defines all of the phone's classes, and makes it the world's Java runtime.
void SwitchOnPhone();

}  // namespace lumaloo
