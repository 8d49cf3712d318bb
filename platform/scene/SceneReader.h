#pragma once
// Reads a scene or template file into a SceneData and checks all of it:
// object keys, behaviour types, configured fields, references and widget
// events. Every problem is a SceneError naming the file, the object and the
// field. Nothing is created in the engine (except the prototypes of the
// templates the file names). The behaviours' own checks of their data see
// what references name through it (FieldLinks).

#include "platform/fields/FieldLinks.h"
#include "platform/fields/FieldReadContext.h"
#include "platform/scene/SceneData.h"

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tw {

class TemplateLibrary;

class SceneReader : public FieldReadContext, public FieldLinks {
public:
    SceneReader(const BehaviourRegistry& registry, TemplateLibrary& templates, std::string displayName);

    SceneData read(const nlohmann::json& document);

    std::string describe(const std::string& field) const override;
    void bindReference(const std::string& field, const std::string& target, ReferenceBinding binding) override;
    Template findTemplate(const std::string& field, const std::string& name) override;

    const Behaviour* target(const Behaviour& holder, std::string_view field) const override;
    bool startsEnabled(const Behaviour& behaviour) const override;
    std::string objectPath(const Behaviour& behaviour) const override;

private:
    struct PendingReference {
        std::string where;
        int holder;
        const Behaviour* holderBehaviour;  // nullptr for an object key
        std::string field;
        std::string target;
        ReferenceBinding binding;
    };
    // A resolved reference field, for FieldLinks.
    struct Link {
        const Behaviour* holder;
        std::string field;
        const Behaviour* target;  // nullptr for an object reference
    };
    struct PendingEvent {
        std::string where;
        int holder;
        Behaviour* widget;
        const WidgetEvent* event;
        nlohmann::json call;
    };

    // Deeper nesting is refused before it can exhaust the stack.
    static constexpr int maxObjectDepth = 64;

    // `depth` counts the object itself: 1 for an object of the top level.
    void readObject(const nlohmann::json& json, int parent, const std::string& position, int depth);
    void readObjectProperties(const nlohmann::json& json, ObjectData& data);
    void readBehaviour(const nlohmann::json& json, ObjectData& data, std::size_t index);
    void readEvents(const nlohmann::json& json, const BehaviourData& behaviour);
    void resolveReferences();
    // Each behaviour's own check of its data (BehaviourEntry::dataErrors).
    void checkData();
    void resolveEvent(const PendingEvent& pending);
    void checkCallKeys(const std::string& where, const nlohmann::json& call) const;
    const BehaviourData& findBehaviour(const std::string& where, const ObjectData& object, const std::string& typeName) const;
    const MethodInfo& findMethod(const std::string& where, const BehaviourEntry& entry, const std::string& methodName) const;
    // Index of the object `target` names, seen from object `holder`; fails with
    // `where` for a missing or ambiguous target.
    int findObject(const std::string& where, int holder, const std::string& target) const;
    int findByName(const std::string& where, const std::string& name) const;
    std::vector<int> childrenOf(int parent) const;  // -1: the roots
    int findAmong(const std::string& where, const std::vector<int>& candidates, const std::string& name,
                  const std::string& target) const;
    [[noreturn]] void failAt(const std::string& where, const std::string& message) const;
    std::string currentObject() const;
    // The index of the object holding `behaviour` and its entry; fails for a
    // behaviour not read from this file.
    std::pair<int, const BehaviourData*> locate(const Behaviour& behaviour) const;

    const BehaviourRegistry& registry_;
    TemplateLibrary& templates_;
    std::string file_;
    SceneData data_;
    int object_ = -1;           // object being read
    std::string behaviour_;     // behaviour type being read, empty for object keys
    const Behaviour* reading_ = nullptr;  // behaviour whose fields are being read
    std::vector<PendingReference> references_;
    std::vector<Link> links_;
    std::vector<PendingEvent> events_;
};

}  // namespace tw
