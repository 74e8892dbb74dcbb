#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/scene/scene_object.hpp"

namespace lumaloo {

// How an attribute's text becomes a value. Each throws std::invalid_argument for a text of the wrong
// form. A type with its own overload, such as Curve, can be bound as well.
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, std::string& value);
/// "x y", or one number for both.
void ParseValue(std::string_view text, Vec2& value);
/// "left top right bottom", or one number for all.
void ParseValue(std::string_view text, Margins& value);
/// "#RRGGBB" or "#RRGGBBAA".
void ParseValue(std::string_view text, Color& value);
void ParseValue(std::string_view text, std::vector<float>& values);
void ParseValue(std::string_view text, std::vector<std::string>& values);

template <class T>
void ParseValue(std::string_view text, std::optional<T>& value) {
    ParseValue(text, value.emplace());
}

/// What a component tells the template that makes it, in `Component::Bind`:
///
///     bind.Value("speed", speed);                   // <Circle speed="90"/>
///     bind.Field("title", title_);                  // <label bind="title"/>, on or below its object
///     bind.Handler("OnBuy", this, &Shop::OnBuy);    // <button onClick="OnBuy"/>, likewise
///
/// Anything thrown in Bind is reported with the template's file and line.
class Binder {
public:
    using Assign = std::function<void(SceneObject&)>;
    using Callback = std::function<void(SceneObject& source)>;

    /// Reads the attribute when the template has it, and tells whether it has.
    template <class T>
    bool Value(std::string_view name, T& value) {
        const std::optional<std::string_view> text = Attribute(name);
        if (text) ParseValue(*text, value);
        return text.has_value();
    }

    template <class T>
    bool Choice(std::string_view name, T& value,
                std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::optional<std::string_view> text = Attribute(name);
        if (!text) return false;
        for (const auto& [word, choice] : choices) {
            if (word != *text) continue;
            value = choice;
            return true;
        }
        ThrowUnknownChoice(name, *text);
    }

    /// T is SceneObject, or a component that the bound object has. The template must bind it.
    template <class T>
    void Field(std::string_view name, Ref<T>& field) {
        AddField(name, true, [&field](SceneObject& object) { field = Resolve<T>(object); });
    }
    template <class T>
    void OptionalField(std::string_view name, Ref<T>& field) {
        AddField(name, false, [&field](SceneObject& object) { field = Resolve<T>(object); });
    }
    /// Gathers every object bound under the name, in the template's order; at least one.
    template <class T>
    void Field(std::string_view name, std::vector<Ref<T>>& list) {
        AddField(name, true, [&list](SceneObject& object) { list.emplace_back(Resolve<T>(object)); });
    }
    template <class T>
    void OptionalField(std::string_view name, std::vector<Ref<T>>& list) {
        AddField(name, false, [&list](SceneObject& object) { list.emplace_back(Resolve<T>(object)); });
    }

    /// The method takes nothing, or the object whose event it handles. One that returns a Task is
    /// started as a task of the component.
    template <class Owner, class Method>
    void Handler(std::string_view name, Owner* owner, Method method) {
        AddHandler(name, [owner, method](SceneObject& source) {
            if constexpr (std::is_invocable_v<Method, Owner*>) {
                Call(owner, method);
            } else {
                Call(owner, method, source);
            }
        });
    }
    void Handler(std::string_view name, Callback callback) { AddHandler(name, std::move(callback)); }

    /// Lets the template connect a handler to the signal, by an attribute of this name.
    template <class... Args>
    void Event(std::string_view name, Signal<Args...>& signal) {
        const std::optional<std::string_view> handler = Attribute(name);
        if (!handler) return;
        AddEvent(*handler, [&signal](const Tracked& owner, std::function<void()> call) {
            signal.Connect(owner, [call = std::move(call)](Args...) { call(); });
        });
    }

protected:
    using Connect = std::function<void(const Tracked& owner, std::function<void()> call)>;

    ~Binder() = default;

    virtual std::optional<std::string_view> Attribute(std::string_view name) = 0;
    virtual void AddField(std::string_view name, bool required, Assign assign) = 0;
    virtual void AddHandler(std::string_view name, Callback callback) = 0;
    virtual void AddEvent(std::string_view handlerName, Connect connect) = 0;

private:
    template <class T>
    static T& Resolve(SceneObject& object) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else {
            return object.Get<T>();
        }
    }

    template <class Owner, class Method, class... Args>
    static void Call(Owner* owner, Method method, Args&... args) {
        if constexpr (requires { typename std::invoke_result_t<Method, Owner*, Args&...>::promise_type; }) {
            owner->StartTask(std::invoke(method, owner, args...));
        } else {
            std::invoke(method, owner, args...);
        }
    }

    [[noreturn]] static void ThrowUnknownChoice(std::string_view name, std::string_view text);
};

}  // namespace lumaloo
