/*
 * Carries scene data from JSON to live objects in two stages. Reading hands the document to
 * SceneReader and keeps the checked result; instantiating moves the behaviours out of it into
 * engine objects, then wires references and events between them. Since the second stage consumes
 * the data, it can run only once per SceneFile.
 */
#include "platform/scene/SceneFile.h"

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/scene/JsonFile.h"
#include "platform/system/Log.h"
#include "platform/scene/SceneReader.h"

#include <stdexcept>

namespace tw {

SceneFile SceneFile::read(const std::filesystem::path& file, const BehaviourRegistry& registry,
                          TemplateLibrary& templates, const std::string& displayName) {
    // The name is settled here so that file errors and content errors start with the same text.
    const std::string name = displayName.empty() ? file.string() : displayName;
    return parse(JsonFile::read(file, name), name, registry, templates);
}

SceneFile SceneFile::parse(const nlohmann::json& document, const std::string& displayName,
                           const BehaviourRegistry& registry, TemplateLibrary& templates) {
    SceneReader reader(registry, templates, displayName);
    return SceneFile(reader.read(document));
}

std::size_t SceneFile::rootCount() const {
    std::size_t roots = 0;
    for (const ObjectData& o : data_.objects) roots += o.parent < 0 ? 1 : 0;
    return roots;
}

std::vector<GameObject*> SceneFile::instantiate(bool prototypes) {
    // The first run moves every behaviour instance away, so a second would add null ones.
    if (used_) throw std::logic_error(data_.file + ": a scene file instantiates once");
    used_ = true;
    Engine& engine = Engine::current();
    // The batch stays open until objects, references, events and active flags are all in place.
    engine.beginBatch();
    std::vector<GameObject*> made;
    std::vector<GameObject*> roots;
    made.reserve(data_.objects.size());
    for (ObjectData& data : data_.objects) {
        // Parents precede children in the data, so the parent's entry in made is already filled:
        // an object with parent 0 uses made[0].
        Transform* parent = data.parent < 0 ? nullptr : &made[static_cast<std::size_t>(data.parent)]->transform();
        GameObject* object = prototypes ? engine.createPrototype(data.name, parent) : engine.createObject(data.name, parent);
        object->setTag(data.tag);
        object->setLayer(data.layer);
        object->transform().setLocalPosition(data.position);
        object->transform().setLocalRotation(data.rotation);
        object->transform().setLocalScale(data.scale);
        for (BehaviourData& b : data.behaviours) {
            Behaviour* added = object->addBehaviour(std::move(b.instance));
            if (!b.enabled) added->setEnabled(false);
        }
        made.push_back(object);
        if (!parent) roots.push_back(object);
    }
    // References wait until every object exists, because one may point to an object later in the
    // file.
    for (const ReferenceData& ref : data_.references)
        ref.assign(*made[static_cast<std::size_t>(ref.object)], ref.behaviour);
    for (const EventData& event : data_.events) connect(event);
    // made and data_.objects share the same indices, so entry i describes made[i].
    for (std::size_t i = 0; i < made.size(); ++i)
        if (!data_.objects[i].active) made[i]->SetActive(false);
    engine.endBatch();
    return roots;
}

// The handler captures copies, not the EventData, because it outlives this SceneFile: SceneManager
// drops the file right after instantiating.
void SceneFile::connect(const EventData& event) {
    const Ref<Behaviour> target(event.target);
    const MethodInfo method = *event.method;
    const std::optional<MethodArg> fixed = event.fixedArg;
    const std::string targetPath = event.targetPath;
    event.event->add(*event.widget, [target, method, fixed, targetPath](const MethodArg& value) {
        // The target may be destroyed while the widget lives on, so it is looked up through the
        // Ref at each call; a missing one is logged and skipped.
        Behaviour* b = target.get();
        if (!b) {
            Log::warning("event call " + method.name + " skipped: its object '" + targetPath + "' is gone");
            return;
        }
        // A fixed argument wins over the event's value: with "arg": 2 a slider sending 0.7 still
        // passes 2. Otherwise a method without a parameter gets an empty argument, and one with a
        // parameter gets the value converted to its kind.
        if (fixed) method.call(*b, *fixed);
        else if (method.arg == ArgKind::None) method.call(*b, MethodArg{});
        else method.call(*b, *convertArg(value, method.arg));
    });
}

}  // namespace tw
