// One engine frame over many objects that move every frame and every
// physics step, built through a scene file so the loader is measured too.
#include "platform/object/BehaviourRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/time/Time.h"

#include <benchmark/benchmark.h>

namespace {

// The load under test: one transform change per frame and one trivial call per physics step, so
// the measured time is mostly the engine's own.
class Walker : public tw::Behaviour {
public:
    float speed = 1;
    template <class V>
    void fields(V& v) {
        // The key has to match the one walkers() writes under "fields", which sets 0.5, 1.5 or 2.5
        // in turn.
        v("speed", speed);
    }
    void Update() { transform().Translate({speed * tw::Time::deltaTime(), 0, 0}); }
    void FixedUpdate() { steps += 1; }
    int steps = 0;
};

nlohmann::json walkers(int count) {
    // An explicit array, so a count of 0 still gives an empty list and not null.
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < count; ++i)
        objects.push_back({{"name", "Walker" + std::to_string(i)},
                           {"position", {i % 100, 0, i / 100}},
                           {"behaviours", {{{"type", "Walker"}, {"fields", {{"speed", 0.5 + i % 3}}}}}}});
    return {{"objects", objects}};
}

void loadWalkers(tw::BehaviourRegistry& registry, int count) {
    tw::TemplateLibrary templates(registry, TARTWALL_ASSET_DIR "/templates");
    tw::SceneFile::parse(walkers(count), "bench", registry, templates).instantiate();
}

void BM_EngineFrame(benchmark::State& state) {
    tw::Engine engine;
    tw::BehaviourRegistry registry;
    registry.add<Walker>("Walker");
    loadWalkers(registry, static_cast<int>(state.range(0)));
    // Runs ahead of the timed loop, so work done only in the first frames is not measured.
    engine.runFrames(2);
    for (auto _ : state) engine.frame(1.0f / 60.0f);
    // Counts one item per object and frame, which makes the rates for 1000 and 10000 objects
    // comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(10000);

void BM_SceneLoad(benchmark::State& state) {
    tw::BehaviourRegistry registry;
    registry.add<Walker>("Walker");
    // Built once outside the loop, so making the JSON is not timed.
    const nlohmann::json document = walkers(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new engine for each load; setting it up and tearing it down is part of the time.
        tw::Engine engine;
        tw::TemplateLibrary templates(registry, TARTWALL_ASSET_DIR "/templates");
        tw::SceneFile::parse(document, "bench", registry, templates).instantiate();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SceneLoad)->Arg(1000);

}  // namespace
