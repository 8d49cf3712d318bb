/*
 * Gives the scene tests behaviours whose state and calls can be checked from outside. A registry
 * maps type names to these classes; through fields and methods a class tells a visitor which
 * values and calls it offers by name. Recorder writes its hooks to one shared journal, so a test
 * can compare the order of calls across objects. The two widgets keep plain handler lists, and the
 * registration adapts each list to the generic event handler type.
 */
#pragma once
// Small behaviours and widgets for the scene tests, registered under the
// names the fixture files in tests/data/scenes use.

#include "platform/object/BehaviourRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/scene/Template.h"

#include <string>
#include <vector>

namespace tw::scenetest {

// Hooks in the order they ran, as "HOOK label".
inline std::vector<std::string>& journal() {
    // A static inside an inline function is one object for the whole program, so each file that
    // includes this header sees the same list. It keeps its entries until a test clears it.
    static std::vector<std::string> entries;
    return entries;
}

class Counter : public Behaviour {
public:
    int count = 0;
    float rate = 1;
    std::string said;
    template <class V>
    void fields(V& v) {
        v("count", count);
        v("rate", rate);
    }
    // Static, so the calls can be listed without an instance. The four take no argument, an int, a
    // float and a string.
    template <class M>
    static void methods(M& m) {
        m("Add", &Counter::Add);
        m("Reset", &Counter::Reset);
        m("SetRate", &Counter::SetRate);
        m("Say", &Counter::Say);
    }
    void Add(int n) { count += n; }
    void Reset() { count = 0; }
    void SetRate(float r) { rate = r; }
    void Say(const std::string& s) { said = s; }
};

class Recorder : public Behaviour {
public:
    std::string label;
    Ref<GameObject> other;
    Ref<Counter> counter;
    Template spawn;
    // Stays -1 if Awake found no counter. It is not listed in fields, so a visitor cannot set it.
    int counterSeenInAwake = -1;
    template <class V>
    void fields(V& v) {
        v("label", label);
        v("other", other);
        v("counter", counter);
        v("spawn", spawn);
    }
    void Awake() {
        journal().push_back("Awake " + label);
        // Copies the count at this moment, which shows whether the referenced counter already had
        // its values when Awake ran.
        if (counter) counterSeenInAwake = counter->count;
    }
    void OnEnable() { journal().push_back("OnEnable " + label); }
    void Start() { journal().push_back("Start " + label); }
    void OnDestroy() { journal().push_back("OnDestroy " + label); }
    // Listed by a non-static methods(M&), the other accepted form.
    template <class M>
    void methods(M& m) {
        m("Hit", &Recorder::Hit);
    }
    void Hit() { journal().push_back("Hit " + label); }
};

// Widgets with the two kinds of event: a click and a value change.
class TestButton : public Behaviour {
public:
    std::vector<std::function<void()>> onClick;
    void click() {
        // A handler must not add to this list while it runs, as growing the vector would
        // invalidate the loop.
        for (auto& handler : onClick) handler();
    }
};

class TestSlider : public Behaviour {
public:
    std::vector<std::function<void(float)>> onValueChanged;
    void set(float value) {
        for (auto& handler : onValueChanged) handler(value);
    }
};

inline void registerTestTypes(BehaviourRegistry& registry) {
    registry.add<Counter>("Counter");
    registry.add<Recorder>("Recorder");
    // The cast holds because this adapter is registered with TestButton itself. The handler is
    // captured by value, since the parameter is gone by the time of a click.
    registry.add<TestButton>("TestButton").event("onClick", ArgKind::None, [](Behaviour& w, WidgetEvent::Handler h) {
        static_cast<TestButton&>(w).onClick.push_back([h] { h(MethodArg{}); });
    });
    registry.add<TestSlider>("TestSlider").event("onValueChanged", ArgKind::Float,
                                                 [](Behaviour& w, WidgetEvent::Handler h) {
                                                     static_cast<TestSlider&>(w).onValueChanged.push_back(
                                                         [h](float v) { h(MethodArg(v)); });
                                                 });
}

inline std::string fixtures() { return std::string(TW_TEST_DATA) + "/scenes"; }

}  // namespace tw::scenetest
