#pragma once
// Shared fixture of the engine tests: a fresh engine per test and a journal
// that test behaviours write their hook calls into.

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/system/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw::test {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

inline void note(const std::string& line) { journal().push_back(line); }

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        journal().clear();
        Log::clear();
    }
    ~EngineTest() override { journal().clear(); }

    // Lines of the journal that start with `prefix`.
    static std::vector<std::string> notes(const std::string& prefix = "") {
        std::vector<std::string> out;
        for (const auto& l : journal())
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
    static int count(const std::string& line) {
        int n = 0;
        for (const auto& l : journal()) n += l == line;
        return n;
    }

    Engine engine;
};

// Notes every lifecycle hook as "<name>.<Hook>".
class Recorder : public Behaviour {
public:
    std::string id = "r";
    void Awake() { note(id + ".Awake"); }
    void OnEnable() { note(id + ".OnEnable"); }
    void OnDisable() { note(id + ".OnDisable"); }
    void Start() { note(id + ".Start"); }
    void Update() { note(id + ".Update"); }
    void FixedUpdate() { note(id + ".FixedUpdate"); }
    void OnDestroy() { note(id + ".OnDestroy"); }
};

// A Recorder named `id` (on a new object of that name unless `on` is given),
// named before its Awake runs.
inline Recorder* recorder(const std::string& id, GameObject* on = nullptr) {
    Engine::current().beginBatch();
    GameObject* go = on ? on : GameObject::Create(id);
    auto* r = go->AddComponent<Recorder>();
    r->id = id;
    Engine::current().endBatch();
    return r;
}

}  // namespace tw::test
