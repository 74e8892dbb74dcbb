#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/scene/component.hpp"

namespace lumaloo {

/// An object of the Java layer, known to the game only by the id that the runtime gave it.
struct JavaObject {
    std::string id;

    bool operator==(const JavaObject&) const = default;
};

/// An argument or a result of a Java call. The default is Java's null, or no result.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(bool value) : value_(value) {}
    JavaValue(int value) : value_(int64_t{value}) {}
    JavaValue(int64_t value) : value_(value) {}
    JavaValue(double value) : value_(value) {}
    JavaValue(const char* value) : value_(std::string(value)) {}
    JavaValue(std::string value) : value_(std::move(value)) {}
    JavaValue(std::vector<std::string> value) : value_(std::move(value)) {}
    JavaValue(JavaObject value) : value_(std::move(value)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }

    // Each throws a MissingError for a value of another kind; null reads as the empty text.
    bool Flag() const { return As<bool>(); }
    int64_t Integer() const { return As<int64_t>(); }
    double Number() const { return As<double>(); }
    std::string Text() const { return IsNull() ? "" : As<std::string>(); }
    std::vector<std::string> Texts() const { return As<std::vector<std::string>>(); }
    JavaObject Object() const { return As<JavaObject>(); }

    bool operator==(const JavaValue&) const = default;

private:
    template <class T>
    const T& As() const {
        if (const T* value = std::get_if<T>(&value_)) return *value;
        throw MissingError("a Java value is of another kind than was asked for");
    }

    std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<std::string>, JavaObject>
        value_;
};

using JavaArguments = std::vector<JavaValue>;

/// The phone's Java layer, reached by class and method name through `Provided<JavaRuntime>`. An unknown
/// class, method or field is a MissingError.
class JavaRuntime {
public:
    virtual ~JavaRuntime() = default;

    virtual JavaValue CallStatic(std::string_view className, std::string_view method,
                                 const JavaArguments& arguments) = 0;
    virtual JavaValue Call(const JavaObject& object, std::string_view method,
                           const JavaArguments& arguments) = 0;
    virtual JavaValue GetStatic(std::string_view className, std::string_view field) = 0;
    virtual void SetStatic(std::string_view className, std::string_view field, JavaValue value) = 0;
};

/// The way back from the Java layer: a method name and one text, for a scene object of some name.
class JavaMessages : public Service<JavaMessages> {
public:
    using Receiver = std::function<void(std::string text)>;

    JavaMessages();

    /// The component gets the messages of this method that are sent to its object's name, hidden or
    /// not, for as long as it lives.
    void Listen(Component& component, std::string method, Receiver receiver);
    /// Delivered at the start of the next frame, in order. One that nobody listens for is logged.
    void Send(std::string objectName, std::string method, std::string text = "");

private:
    struct Listener {
        Ref<Component> component;
        std::string method;
        Receiver receiver;
    };
    struct Message {
        std::string objectName, method, text;
    };

    void Deliver(const Message& message);

    std::vector<Listener> listeners_;
    std::vector<Message> queue_;
};

}  // namespace lumaloo
