/*
 * Builds scene objects from an expanded XML tree in one recursive walk, then wires them together.
 * During the walk each component's Bind reads attributes through the Binder interface and declares
 * fields, handlers and events, which collect in the scope of its object. Names are resolved only
 * once the whole tree stands, and from an object outwards, so a child reaches what its ancestors
 * declared. The members for the current scope, element and component belong to one step of the
 * walk and are overwritten by the next, which dictates the order inside BuildObject.
 */
#include "ui/templates/template_builder.hpp"

#include <deque>

#include <fmt/core.h>

#include "engine/core/text.hpp"
#include "engine/scene/binder.hpp"
#include "ui/templates/component_catalog.hpp"
#include "ui/templates/template_expander.hpp"

namespace lumaloo {
namespace {

/// The object tags, and the components that each comes with.
constexpr struct {
    std::string_view tag;
    // Unused places are empty views, which BuildObject skips.
    std::string_view components[2];
} kObjectTags[] = {
    {"object", {}},
    {"sprite", {"Sprite"}},
    {"label", {"Label"}},
    {"picture", {"Picture"}},
    {"particles", {"ParticleSystem"}},
    {"panel", {"Panel"}},
    {"grid", {"Grid"}},
    {"scroll", {"ScrollView"}},
    {"button", {"Sprite", "Button"}},
    {"toggle", {"Sprite", "Toggle"}},
    {"input", {"Sprite", "InputField"}},
    {"progress", {"Sprite", "ProgressBar"}},
};

/// A point of a rectangle: "centre", "top", "bottom left" and so on, or two fractions.
struct RectPoint {
    // An axis that no word names stays in the middle: "top" gives (0.5, 1).
    Vec2 fraction{0.5f, 0.5f};
};

void ParseValue(std::string_view text, RectPoint& point) {
    for (const std::string_view word : Words(text)) {
        if (word == "left" || word == "right") {
            point.fraction.x = word == "right";
        } else if (word == "bottom" || word == "top") {
            point.fraction.y = word == "top";
        } else if (word != "centre") {
            // Hands over the whole text, not just this word, so "0.25 1" is read as two numbers.
            return lumaloo::ParseValue(text, point.fraction);
        }
    }
}

// Serves a single build, as the scopes are never cleared.
class Builder final : Binder {
public:
    void Build(const XmlElement& element, SceneObject& root) {
        try {
            BuildObject(element, root, nullptr);
            // Three separate passes, because a field is often bound by a scope further down the
            // list than the one that declares it; checking any earlier would report fields that
            // are still to be bound.
            for (const Scope& scope : scopes_) BindFields(scope);
            for (const Scope& scope : scopes_) ConnectEvents(scope);
            for (const Scope& scope : scopes_) CheckFields(scope);
        } catch (const FileError&) {
            throw;
        } catch (const std::exception& error) {
            // Other exceptions, such as the catalog's MissingError, know no place in the XML. They
            // get that of element_, which therefore has to follow the work.
            element_->Fail(error.what());
        }
    }

private:
    struct FieldSlot {
        std::string name;
        // Starts as the field's `required`, so an optional field never counts as unbound.
        bool unbound;
        Assign assign;
    };
    struct HandlerSlot {
        std::string name;
        Component* owner;
        Callback callback;
    };
    struct EventSlot {
        // A view, unlike the names in the other slots: its text has to last until ConnectEvents.
        std::string_view handlerName;
        Connect connect;
    };
    /// An object, with what its components have declared. Names are looked up from a scope outwards.
    struct Scope {
        const XmlElement* element;
        SceneObject* object;
        Scope* outer;
        std::vector<FieldSlot> fields;
        std::vector<HandlerSlot> handlers;
        std::vector<EventSlot> events;
    };

    void BuildObject(const XmlElement& element, SceneObject& object, Scope* outer) {
        Scope& scope = scopes_.emplace_back(&element, &object, outer);
        scope_ = &scope;
        Open(element);
        const auto* kind = std::find_if(std::begin(kObjectTags), std::end(kObjectTags),
                                        [&](const auto& known) { return known.tag == element.tag; });
        if (kind == std::end(kObjectTags)) element.Fail(fmt::format("there is no tag <{}>", element.tag));
        ReadObject(object, outer == nullptr);
        for (const std::string_view className : kind->components) {
            if (!className.empty()) AddComponent(className);
        }
        // Checked only after the tag's own components have read from the same element: of a
        // <label>, ReadObject takes `size` and the Label takes `text`.
        CheckAllRead();

        for (const XmlElement& child : element.children) {
            if (!IsComponentTag(child.tag)) continue;
            Open(child);
            if (!child.children.empty()) child.Fail("a component has no children");
            AddComponent(child.tag);
            if (bool enabled = true; Value("enabled", enabled)) component_->SetEnabled(enabled);
            CheckAllRead();
        }
        // A second loop, because building a child moves scope_ to that child. In a single loop, a
        // component written after a child object would be attached to the child.
        for (const XmlElement& child : element.children) {
            if (!IsComponentTag(child.tag)) BuildObject(child, object.CreateChild(child.tag), &scope);
        }
    }

    void ReadObject(SceneObject& object, bool isRoot) {
        // Only marks the attribute as read, so that CheckAllRead accepts it; BindFields uses the
        // value later.
        Attribute("bind");
        Value("name", object.name);
        Value("position", object.position);
        Value("scale", object.scale);
        Value("rotation", object.rotation);
        Value("size", object.size);
        Value("tint", object.tint);
        // After the tint, of which it replaces just the alpha.
        Value("alpha", object.tint.a);
        Value("depth", object.depth);
        // Value comes first in the test so that a root's `active` is marked as read too, though it
        // is Template::Instantiate that applies it.
        if (bool active = true; Value("active", active) && !isRoot) object.SetActive(active);

        Layout& layout = object.layout;
        if (RectPoint point; Value("pivot", point)) layout.pivot = point.fraction;
        if (RectPoint point; Value("anchor", point)) layout.anchor = point.fraction;
        Value("margins", layout.margins);
        Value("fit", layout.fit);
        if (std::pair<bool, bool> axes;
            Choice("stretch", axes, {{"x", {true, false}}, {"y", {false, true}}, {"both", {true, true}}})) {
            std::tie(layout.stretchX, layout.stretchY) = axes;
        }
    }

    void AddComponent(std::string_view className) {
        // Set before Bind runs, since AddHandler records component_ as the owner of the handler.
        component_ = &scope_->object->Attach(ComponentCatalog::Instance().Create(className));
        component_->Bind(*this);
    }

    void Open(const XmlElement& element) {
        element_ = &element;
        unread_.assign(element.attributes.size(), true);
    }

    // Whatever neither the object nor a component has asked for by now is reported, which catches
    // misspelt attributes.
    void CheckAllRead() const {
        for (size_t i = 0; i < unread_.size(); ++i) {
            if (unread_[i])
                element_->Fail(
                    fmt::format("<{}> has no attribute {}", element_->tag, element_->attributes[i].name));
        }
    }

    // The innermost match wins, so a name declared on an inner object hides the same name further
    // out; within one object it is the slot declared first.
    template <class Slot>
    Slot& Nearest(const Scope& from, std::vector<Slot> Scope::* slots, std::string_view name,
                  std::string_view kind) {
        // If the caller's assign or connect throws afterwards, the error is reported at this
        // element rather than at the last one that the walk opened.
        element_ = from.element;
        // The scopes in scopes_ are not const themselves, and BindFields writes to the slot it
        // gets.
        for (auto* scope = const_cast<Scope*>(&from); scope; scope = scope->outer) {
            for (Slot& slot : scope->*slots) {
                if (slot.name == name) return slot;
            }
        }
        element_->Fail(fmt::format("no component on or above this object has a {} {}", kind, name));
    }

    void BindFields(const Scope& scope) {
        const std::string* names = scope.element->Find("bind");
        if (!names) return;
        for (const std::string_view name : Words(*names)) {
            FieldSlot& field = Nearest(scope, &Scope::fields, name, "field");
            field.assign(*scope.object);
            field.unbound = false;
        }
    }

    void ConnectEvents(const Scope& scope) {
        for (const EventSlot& event : scope.events) {
            const HandlerSlot& handler = Nearest(scope, &Scope::handlers, event.handlerName, "handler");
            // The callback receives the object that raises the event, not the handler's owner. It
            // is copied into the closure because the Builder and its slots are gone when events
            // fire.
            event.connect(*handler.owner,
                          [callback = handler.callback, source = scope.object] { callback(*source); });
        }
    }

    static void CheckFields(const Scope& scope) {
        for (const FieldSlot& field : scope.fields) {
            if (field.unbound)
                scope.element->Fail(fmt::format("nothing is bound to the field {}", field.name));
        }
    }

    // Marks the attribute as read but leaves it in place, so several components of one element can
    // read the same one.
    std::optional<std::string_view> Attribute(std::string_view name) override {
        for (size_t i = 0; i < unread_.size(); ++i) {
            if (element_->attributes[i].name != name) continue;
            unread_[i] = false;
            return element_->attributes[i].value;
        }
        return {};
    }
    void AddField(std::string_view name, bool required, Assign assign) override {
        scope_->fields.push_back({std::string(name), required, std::move(assign)});
    }
    void AddHandler(std::string_view name, Callback callback) override {
        scope_->handlers.push_back({std::string(name), component_, std::move(callback)});
    }
    void AddEvent(std::string_view handlerName, Connect connect) override {
        scope_->events.push_back({handlerName, std::move(connect)});
    }

    // A deque, because `outer`, scope_ and the reference in BuildObject must stay valid while more
    // scopes are added; a growing vector would move them.
    std::deque<Scope> scopes_;
    Scope* scope_ = nullptr;
    const XmlElement* element_ = nullptr;
    Component* component_ = nullptr;
    // One flag for each attribute of element_, by the same index.
    std::vector<bool> unread_;
};

}  // namespace

SceneObject& BuildTemplate(const XmlElement& root, SceneObject& parent) {
    SceneObject& object = parent.CreateChild(root.tag, false);
    try {
        Builder().Build(root, object);
    } catch (...) {
        // Any exception takes the half-built tree down before it goes on to the caller.
        object.Destroy();
        throw;
    }
    return object;
}

}  // namespace lumaloo
