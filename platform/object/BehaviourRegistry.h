#pragma once
// The explicit table from the type names used in scene files to behaviour
// classes: factory, configured fields, button-callable methods and, for
// widgets, the events a scene may wire methods to. Filled by plain calls, in
// one file per library (platform/engine/EngineTypes.cpp for the engine's own
// types; a game keeps one table of its own), never by static initialisers:
//
//     registry.add<spinner>("spinner");
//     registry.add<Button>("Button").event("onClick", &Button::onClick);

#include "platform/object/BehaviourType.h"
#include "platform/object/Event.h"
#include "platform/fields/FieldLinks.h"
#include "platform/fields/FieldProblem.h"
#include "platform/fields/FieldReader.h"
#include "platform/fields/FieldWriter.h"
#include "platform/fields/Methods.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tw {

// A widget event a scene can wire methods to (a button's click, a slider's
// change). `add` attaches a handler to a widget; the handler receives the
// event's value (of kind `value`; none for a click).
struct WidgetEvent {
    using Handler = std::function<void(const MethodArg&)>;
    std::string name;
    ArgKind value = ArgKind::None;
    std::function<void(Behaviour& widget, Handler handler)> add;
};

struct BehaviourEntry {
    std::string name;
    const BehaviourType* type = nullptr;
    std::unique_ptr<Behaviour> (*create)() = nullptr;
    void (*readFields)(Behaviour&, const nlohmann::json&, FieldReadContext&) = nullptr;
    nlohmann::json (*writeFields)(Behaviour&) = nullptr;
    // The type's check of its configured data (see FieldProblem.h); none when it has none.
    std::vector<FieldProblem> (*dataErrors)(const Behaviour&, const FieldLinks&) = nullptr;
    Methods methods;
    std::vector<WidgetEvent> events;

    BehaviourEntry& event(std::string eventName, ArgKind value, std::function<void(Behaviour&, WidgetEvent::Handler)> add);
    // The widget's Event member under `eventName`, e.g.
    // .event("onValueChanged", &Slider::onValueChanged).
    template <class W, class... A>
    BehaviourEntry& event(std::string eventName, Event<A...> W::*member) {
        static_assert(sizeof...(A) <= 1, "a wired event passes at most one value");
        if constexpr (sizeof...(A) == 0) {
            return event(std::move(eventName), ArgKind::None, [member](Behaviour& w, WidgetEvent::Handler h) {
                (static_cast<W&>(w).*member).AddListener([h] { h(MethodArg{}); });
            });
        } else {
            constexpr ArgKind kind = argKindOf<std::remove_cvref_t<A>...>;
            static_assert(kind != ArgKind::None, "event value must be int, float, bool or std::string");
            return event(std::move(eventName), kind, [member](Behaviour& w, WidgetEvent::Handler h) {
                (static_cast<W&>(w).*member).AddListener([h](A... value) { h(MethodArg(value...)); });
            });
        }
    }
    const WidgetEvent* findEvent(std::string_view eventName) const;
};

class BehaviourRegistry {
public:
    BehaviourRegistry() = default;
    BehaviourRegistry(const BehaviourRegistry&) = delete;
    BehaviourRegistry& operator=(const BehaviourRegistry&) = delete;

    // Registers T under `name`; throws std::logic_error for a name or a class
    // registered twice.
    template <class T>
    BehaviourEntry& add(std::string name) {
        static_assert(std::is_default_constructible_v<T>, "a registered behaviour needs a default constructor");
        auto entry = std::make_unique<BehaviourEntry>();
        entry->name = std::move(name);
        entry->type = &BehaviourType::of<T>();
        entry->create = []() -> std::unique_ptr<Behaviour> { return std::make_unique<T>(); };
        entry->readFields = [](Behaviour& b, const nlohmann::json& json, FieldReadContext& context) {
            FieldReader::readAll(json, static_cast<T&>(b), context);
        };
        entry->writeFields = [](Behaviour& b) { return FieldWriter::writeAll(static_cast<T&>(b)); };
        if constexpr (requires(const T& t, const FieldLinks& l) { std::vector<FieldProblem>(t.dataErrors(l)); })
            entry->dataErrors = [](const Behaviour& b, const FieldLinks& l) { return static_cast<const T&>(b).dataErrors(l); };
        else if constexpr (requires(const T& t) { std::vector<FieldProblem>(t.dataErrors()); })
            entry->dataErrors = [](const Behaviour& b, const FieldLinks&) { return static_cast<const T&>(b).dataErrors(); };
        entry->methods = Methods::of<T>();
        return insert(std::move(entry));
    }

    const BehaviourEntry* find(std::string_view name) const;
    const BehaviourEntry* findType(const BehaviourType& type) const;
    // Every registered name, in registration order.
    std::vector<std::string> names() const;

private:
    BehaviourEntry& insert(std::unique_ptr<BehaviourEntry> entry);

    std::vector<std::unique_ptr<BehaviourEntry>> entries_;
};

// Registers the engine's own behaviour types (widgets, colliders, renderers,
// audio); defined in EngineTypes.cpp.
void registerEngineTypes(BehaviourRegistry& registry);

}  // namespace tw
