/*
 * Turns a JSON document into a checked SceneData in two stages. The first walks the object tree
 * depth first, creates the behaviour instances and fills in their fields, and sets references and
 * event calls aside with their error location already worded. The second resolves those against
 * the finished object list, then runs the behaviours' own checks, which look back into the reader
 * through FieldLinks. The members object_, behaviour_ and reading_ are a cursor that error
 * messages and pending entries are built from, so they must move in step with the reading. The
 * pending lists are not emptied between reads, so each document needs its own reader.
 */
#include "platform/scene/SceneReader.h"

#include "platform/fields/FieldReader.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/TemplateLibrary.h"

#include <sstream>
#include <stdexcept>

namespace tw {
namespace {

// The keys of an object entry other than "behaviours" and "children".
struct ObjectProperties {
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position{};
    Quaternion rotation{};
    Vec3 scale{1, 1, 1};
    // Hands each key and its member to a visitor; readObjectProperties passes a FieldReader. A new
    // object key needs a line here and a copy into ObjectData there.
    template <class V>
    void fields(V& v) {
        v("tag", tag);
        v("layer", layer);
        v("active", active);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }
};

// "Canvas/Panel" gives two parts and an empty string gives none. Because of how getline works, a
// trailing slash adds no part ("./" gives just "."), while a leading or doubled slash gives an
// empty part, which matches no object since names cannot be empty.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
    return parts;
}

std::string joinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

}  // namespace

// The registry and the library are held by reference and must outlive the reader.
SceneReader::SceneReader(const BehaviourRegistry& registry, TemplateLibrary& templates, std::string displayName)
    : registry_(registry), templates_(templates), file_(std::move(displayName)) {}

SceneData SceneReader::read(const nlohmann::json& document) {
    data_ = SceneData{};
    data_.file = file_;
    if (!document.is_object()) failAt(file_, "expected an object with an array \"objects\"");
    // Unknown keys are refused, so a misspelt "objects" is reported by its own name instead of as
    // a missing array.
    for (const auto& item : document.items())
        if (item.key() != "objects") failAt(file_, "unknown key '" + item.key() + "'");
    const auto objects = document.find("objects");
    if (objects == document.end() || !objects->is_array())
        failAt(file_, "expected an object with an array \"objects\"");
    // Top-level objects get parent -1, the value childrenOf and findObject use for the roots.
    for (std::size_t i = 0; i < objects->size(); ++i)
        readObject((*objects)[i], -1, "objects[" + std::to_string(i) + "]", 1);
    object_ = -1;
    // References and events wait until here because they may name objects that come later in the
    // file. checkData must follow resolveReferences: until links_ is filled, target() would return
    // nullptr for every field.
    resolveReferences();
    for (const PendingEvent& pending : events_) resolveEvent(pending);
    checkData();
    return std::move(data_);
}

std::string SceneReader::currentObject() const {
    return object_ < 0 ? std::string() : data_.objects[static_cast<std::size_t>(object_)].path;
}

// Words the location from the cursor as it stands now, so it must be called while the item is
// being read. Anything checked later has to store the result, as the pending entries do in
// `where`.
std::string SceneReader::describe(const std::string& field) const {
    std::string where = file_;
    if (object_ >= 0) where += ": object '" + currentObject() + "'";
    if (!behaviour_.empty()) where += ": behaviour '" + behaviour_ + "'";
    return where + ": field '" + field + "'";
}

void SceneReader::failAt(const std::string& where, const std::string& message) const {
    throw SceneError(where + ": " + message);
}

// Appends the object, then its descendants, so a parent's index is always lower than its
// children's. The location text uses the parent's path plus a position such as "children[2]",
// because the object's own name is not known to be valid yet.
void SceneReader::readObject(const nlohmann::json& json, int parent, const std::string& position, int depth) {
    const std::string parentPath = parent < 0 ? "" : data_.objects[static_cast<std::size_t>(parent)].path;
    const std::string at = file_ + ": " + (parent < 0 ? position : "object '" + parentPath + "': " + position);
    // Tested before anything else so that the recursion stops here: an object at depth 64 is read,
    // one at depth 65 is refused.
    if (depth > maxObjectDepth)
        failAt(file_, "objects are nested more than " + std::to_string(maxObjectDepth) + " deep");
    if (!json.is_object()) failAt(at, "expected an object entry, got " + JsonFile::kindOf(json));
    const auto name = json.find("name");
    if (name == json.end() || !name->is_string() || name->get<std::string>().empty())
        failAt(at, "expected a non-empty string \"name\"");
    // A slash separates names in reference paths, so an object with one in its name could not be
    // reached by path.
    if (name->get<std::string>().find('/') != std::string::npos)
        failAt(at, "object name '" + name->get<std::string>() + "' contains '/'");

    ObjectData data;
    data.name = name->get<std::string>();
    data.path = parent < 0 ? data.name : parentPath + "/" + data.name;
    data.parent = parent;
    // The object is stored before its contents are read, so that object_ can point at it for error
    // messages. From here on it is held by index: reading children appends to the same vector,
    // which may move its elements and leave a reference dangling.
    data_.objects.push_back(std::move(data));
    const int self = static_cast<int>(data_.objects.size()) - 1;
    object_ = self;
    behaviour_.clear();
    readObjectProperties(json, data_.objects.back());

    if (const auto behaviours = json.find("behaviours"); behaviours != json.end()) {
        if (!behaviours->is_array()) fail("behaviours", "expected array, got " + JsonFile::kindOf(*behaviours));
        for (std::size_t i = 0; i < behaviours->size(); ++i) {
            object_ = self;
            readBehaviour((*behaviours)[i], data_.objects[static_cast<std::size_t>(self)], i);
        }
        // Without this, a problem with "children" would be reported under the last behaviour read.
        behaviour_.clear();
    }
    // Children come last because reading them moves object_ away from this object.
    if (const auto children = json.find("children"); children != json.end()) {
        if (!children->is_array()) fail("children", "expected array, got " + JsonFile::kindOf(*children));
        for (std::size_t i = 0; i < children->size(); ++i)
            readObject((*children)[i], self, "children[" + std::to_string(i) + "]", depth + 1);
    }
}

// Runs each check with this reader as the FieldLinks and reports only the first problem found,
// since fail throws. Entries without a dataErrors function are skipped.
void SceneReader::checkData() {
    for (std::size_t i = 0; i < data_.objects.size(); ++i) {
        object_ = static_cast<int>(i);
        for (const BehaviourData& behaviour : data_.objects[i].behaviours) {
            if (!behaviour.entry->dataErrors) continue;
            behaviour_ = behaviour.entry->name;
            const std::vector<FieldProblem> problems = behaviour.entry->dataErrors(*behaviour.instance, *this);
            if (problems.empty()) continue;
            const FieldProblem& problem = problems.front();
            // A check may blame another behaviour than the one it was run for, for example one
            // reached through a reference. The cursor then moves to that owner, so the message
            // names its object and type.
            if (problem.owner) {
                const auto [object, entry] = locate(*problem.owner);
                object_ = object;
                behaviour_ = entry->entry->name;
            }
            fail(problem.field, problem.message);
        }
    }
    object_ = -1;
    behaviour_.clear();
}

void SceneReader::readObjectProperties(const nlohmann::json& json, ObjectData& data) {
    ObjectProperties properties;
    FieldReader reader(json, *this);
    // These three keys are handled by readObject, so they are claimed here to keep the reader from
    // treating them as unknown.
    for (const char* key : {"name", "behaviours", "children"}) reader.claim(key);
    properties.fields(reader);
    reader.finish();
    data.tag = properties.tag;
    data.layer = properties.layer;
    data.active = properties.active;
    data.position = properties.position;
    data.rotation = properties.rotation;
    data.scale = properties.scale;
}

// Creates the instance first and reads the fields straight into it. `index` serves only the error
// text for an entry whose type is not known yet.
void SceneReader::readBehaviour(const nlohmann::json& json, ObjectData& data, std::size_t index) {
    const std::string at = "behaviours[" + std::to_string(index) + "]";
    if (!json.is_object()) fail(at, "expected a behaviour entry, got " + JsonFile::kindOf(json));
    const auto type = json.find("type");
    if (type == json.end() || !type->is_string()) fail(at, "expected a string \"type\"");
    const BehaviourEntry* entry = registry_.find(type->get<std::string>());
    // The location is spelled out from data.path because behaviour_ is set only after the type has
    // been found.
    if (!entry) failAt(file_ + ": object '" + data.path + "'", "unknown behaviour type '" + type->get<std::string>() + "'");
    behaviour_ = entry->name;

    BehaviourData behaviour;
    behaviour.entry = entry;
    behaviour.instance = entry->create();
    for (const auto& item : json.items()) {
        const std::string& key = item.key();
        if (key == "type") continue;
        if (key == "enabled") {
            if (!item.value().is_boolean()) fail("enabled", "expected boolean, got " + JsonFile::kindOf(item.value()));
            behaviour.enabled = item.value().get<bool>();
        } else if (key == "fields") {
            if (!item.value().is_object()) fail("fields", "expected object, got " + JsonFile::kindOf(item.value()));
            // bindReference records reading_ as the holder of a reference, so it is set only while
            // this behaviour's fields are read. Outside that span it is nullptr, which marks an
            // object key.
            reading_ = behaviour.instance.get();
            entry->readFields(*behaviour.instance, item.value(), *this);
            reading_ = nullptr;
        } else if (key != "events") {
            fail(key, "unknown key (a behaviour entry has type, enabled, fields and events)");
        }
    }
    // Events are read after the loop, so a bad field or unknown key is reported before a bad
    // event. The pending entries keep a pointer to the instance, not to this local entry, so
    // moving the entry into the vector below leaves them valid.
    if (const auto events = json.find("events"); events != json.end()) readEvents(*events, behaviour);
    data.behaviours.push_back(std::move(behaviour));
}

// Checks only that the event exists and holds an array. The calls themselves are kept as JSON for
// resolveEvent, since their target objects may not have been read yet.
void SceneReader::readEvents(const nlohmann::json& json, const BehaviourData& behaviour) {
    if (!json.is_object()) fail("events", "expected object, got " + JsonFile::kindOf(json));
    for (const auto& item : json.items()) {
        const std::string field = "events." + item.key();
        const WidgetEvent* event = behaviour.entry->findEvent(item.key());
        if (!event) {
            std::vector<std::string> names;
            for (const WidgetEvent& e : behaviour.entry->events) names.push_back(e.name);
            fail(field, "no such event (events: " + joinNames(names) + ")");
        }
        if (!item.value().is_array()) fail(field, "expected array, got " + JsonFile::kindOf(item.value()));
        // Each call gets its own location, such as "field 'events.onClick[0]'", so a later failure
        // points at the exact entry.
        for (std::size_t i = 0; i < item.value().size(); ++i)
            events_.push_back({describe(field + "[" + std::to_string(i) + "]"), object_, behaviour.instance.get(),
                               event, item.value()[i]});
    }
}

// Only records the request; resolveReferences looks up the target once all objects are known.
void SceneReader::bindReference(const std::string& field, const std::string& target, ReferenceBinding binding) {
    references_.push_back({describe(field), object_, reading_, field, target, std::move(binding)});
}

Template SceneReader::findTemplate(const std::string& field, const std::string& name) {
    try {
        return templates_.get(name);
    } catch (const SceneError& e) {
        // The template's own message is appended to this field's location, so the reader sees both
        // the field that named the template and what went wrong inside it.
        fail(field, e.what());
    }
}

void SceneReader::resolveReferences() {
    for (PendingReference& pending : references_) {
        const int target = findObject(pending.where, pending.holder, pending.target);
        ReferenceData ref{target, nullptr, std::move(pending.binding.assign)};
        // A binding without `accepts` refers to the object itself and leaves ref.behaviour null.
        // Otherwise the first behaviour in file order that it accepts is taken, even if later ones
        // would match too.
        if (pending.binding.accepts) {
            for (const BehaviourData& b : data_.objects[static_cast<std::size_t>(target)].behaviours)
                if (pending.binding.accepts(*b.instance)) {
                    ref.behaviour = b.instance.get();
                    break;
                }
            if (!ref.behaviour)
                failAt(pending.where, "object '" + pending.target + "' has no " + pending.binding.typeName);
        }
        if (pending.holderBehaviour) links_.push_back({pending.holderBehaviour, pending.field, ref.behaviour});
        data_.references.push_back(std::move(ref));
    }
}

// Returns nullptr both for a field that was not set and for one that names an object rather than a
// behaviour; callers cannot tell these apart.
const Behaviour* SceneReader::target(const Behaviour& holder, std::string_view field) const {
    for (const Link& link : links_)
        if (link.holder == &holder && link.field == field) return link.target;
    return nullptr;
}

// True only if the behaviour is enabled and its object and every ancestor are active. For
// "Canvas/Panel/Button", an inactive Canvas makes it false even when Panel and Button are active.
bool SceneReader::startsEnabled(const Behaviour& behaviour) const {
    const auto [object, entry] = locate(behaviour);
    if (!entry->enabled) return false;
    for (int o = object; o >= 0; o = data_.objects[static_cast<std::size_t>(o)].parent)
        if (!data_.objects[static_cast<std::size_t>(o)].active) return false;
    return true;
}

std::string SceneReader::objectPath(const Behaviour& behaviour) const {
    return data_.objects[static_cast<std::size_t>(locate(behaviour).first)].path;
}

// Compares addresses, so it must be given the very instance made by this reader. A miss is a
// mistake in a check's code rather than in the file, hence logic_error instead of SceneError.
std::pair<int, const BehaviourData*> SceneReader::locate(const Behaviour& behaviour) const {
    for (std::size_t i = 0; i < data_.objects.size(); ++i)
        for (const BehaviourData& b : data_.objects[i].behaviours)
            if (b.instance.get() == &behaviour) return {static_cast<int>(i), &b};
    throw std::logic_error(file_ + ": a data check named a behaviour that is not in this file");
}

void SceneReader::resolveEvent(const PendingEvent& pending) {
    const nlohmann::json& call = pending.call;
    // Must come first: the lookups below use operator[] on a const json, which requires the key to
    // exist, and convert the values to strings.
    checkCallKeys(pending.where, call);
    const ObjectData& target = data_.objects[static_cast<std::size_t>(findObject(pending.where, pending.holder, call["object"]))];
    const BehaviourData& behaviour = findBehaviour(pending.where, target, call["behaviour"]);
    const MethodInfo& method = findMethod(pending.where, *behaviour.entry, call["method"]);
    EventData event{pending.where, pending.widget, pending.event, behaviour.instance.get(), target.path, &method, std::nullopt};
    const std::string about = "method '" + behaviour.entry->name + "." + method.name + "' takes " +
                              std::string(toString(method.arg)) + " argument";
    // A given "arg" takes the place of the event's value and must fit the method's kind. Without
    // one, a method that takes nothing suits any event, and any other needs an event value that
    // converts to its kind. If the event carries no value at all, the message suggests adding
    // "arg".
    if (call.contains("arg")) {
        if (method.arg == ArgKind::None) failAt(pending.where, about + ", but \"arg\" is given");
        event.fixedArg = argFromJson(call["arg"], method.arg);
        if (!event.fixedArg) failAt(pending.where, about + ", got " + JsonFile::kindOf(call["arg"]));
    } else if (method.arg != ArgKind::None && !convertibleArg(pending.event->value, method.arg)) {
        if (pending.event->value == ArgKind::None) failAt(pending.where, about + "; give it with \"arg\"");
        failAt(pending.where, about + ", but event '" + pending.event->name + "' passes " +
                                  std::string(toString(pending.event->value)));
    }
    data_.events.push_back(std::move(event));
}

// Leaves the type of "arg" unchecked, because that depends on the method, which resolveEvent finds
// later.
void SceneReader::checkCallKeys(const std::string& where, const nlohmann::json& call) const {
    if (!call.is_object()) failAt(where, "expected a call {object, behaviour, method, arg}");
    for (const auto& item : call.items())
        if (item.key() != "object" && item.key() != "behaviour" && item.key() != "method" && item.key() != "arg")
            failAt(where, "unknown key '" + item.key() + "' (a call has object, behaviour, method, arg)");
    for (const char* key : {"object", "behaviour", "method"})
        if (!call.contains(key) || !call[key].is_string()) failAt(where, std::string("expected a string \"") + key + "\"");
}

// If the object has several behaviours of this type, the first in file order is used.
const BehaviourData& SceneReader::findBehaviour(const std::string& where, const ObjectData& object,
                                                const std::string& typeName) const {
    for (const BehaviourData& b : object.behaviours)
        if (b.entry->name == typeName) return b;
    failAt(where, "object '" + object.path + "' has no behaviour '" + typeName + "'");
}

const MethodInfo& SceneReader::findMethod(const std::string& where, const BehaviourEntry& entry,
                                          const std::string& methodName) const {
    if (const MethodInfo* method = entry.methods.find(methodName)) return *method;
    std::vector<std::string> names;
    for (const MethodInfo& m : entry.methods.all()) names.push_back(m.name);
    failAt(where, "behaviour '" + entry.name + "' has no method '" + methodName + "' (methods: " + joinNames(names) + ")");
}

// Scans the whole list, so the result is in file order; -1 gives the top-level objects.
std::vector<int> SceneReader::childrenOf(int parent) const {
    std::vector<int> children;
    for (std::size_t i = 0; i < data_.objects.size(); ++i)
        if (data_.objects[i].parent == parent) children.push_back(static_cast<int>(i));
    return children;
}

// A lone name is searched for in the whole file, while a path is followed level by level.
// "Canvas/Panel" starts among the roots, "./Head" among the holder's children, and "." skips the
// loop and returns the holder. Only a leading "." is special; elsewhere it is an ordinary name.
int SceneReader::findObject(const std::string& where, int holder, const std::string& target) const {
    const std::vector<std::string> parts = splitPath(target);
    if (parts.empty()) failAt(where, "empty object name");
    // Passes the full target instead of the part, so "Wheel/" is refused: no object name contains
    // a slash.
    if (parts.size() == 1 && parts[0] != ".") return findByName(where, target);
    const bool relative = parts[0] == ".";
    int found = relative ? holder : -1;
    for (std::size_t p = relative ? 1 : 0; p < parts.size(); ++p) found = findAmong(where, childrenOf(found), parts[p], target);
    return found;
}

int SceneReader::findByName(const std::string& where, const std::string& name) const {
    std::vector<int> named;
    for (std::size_t i = 0; i < data_.objects.size(); ++i)
        if (data_.objects[i].name == name) named.push_back(static_cast<int>(i));
    if (named.empty()) failAt(where, "no object named '" + name + "' in this file");
    // A duplicate is an error rather than a pick of the first, so adding a second object with the
    // same name cannot silently redirect a reference.
    if (named.size() > 1)
        failAt(where, "object name '" + name + "' is ambiguous (" + std::to_string(named.size()) +
                          " objects have it; use a path such as 'Parent/" + name + "')");
    return named[0];
}

// Names need to be unique only among the given candidates: "A/Head" and "B/Head" can coexist, but
// two children called "Head" under A make "A/Head" ambiguous. `target` is the full path and is
// used only in messages.
int SceneReader::findAmong(const std::string& where, const std::vector<int>& candidates, const std::string& name,
                           const std::string& target) const {
    int found = -1;
    for (int i : candidates) {
        if (data_.objects[static_cast<std::size_t>(i)].name != name) continue;
        if (found >= 0) failAt(where, "path '" + target + "' is ambiguous at '" + name + "'");
        found = i;
    }
    if (found < 0) failAt(where, "no object at path '" + target + "' in this file");
    return found;
}

}  // namespace tw
