/*
 * Polls the registered spawner and rebuilds the preview only when the upcoming wave changes. Each
 * rebuild asks the spawner for a lineup, merges its groups by ant kind, fills the icon and count
 * slots, then compares those kinds with the ones in earlier lineups to build the newcomer line. No
 * spawning state is changed here.
 */
#include "waves/NextWavePreview.h"

#include "platform/object/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Hud.h"

#include <algorithm>

namespace tw {

namespace {

const AntKind* kindOf(const Template& ant) {
    const GameObject* prototype = ant.prototype();
    const Renderer* look = prototype ? prototype->GetComponent<Renderer>() : nullptr;
    return look ? findAntKindBySprite(look->sprite) : nullptr;
}

// Kinds match by address, so two entries are the same only if they point to the same AntKind
// record.
bool contains(const std::vector<NextWavePreview::KindCount>& list, const AntKind* kind) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.kind == kind; });
}

}  // namespace

void NextWavePreview::Update() {
    const waveSpawner* spawner = waveSpawner::WSInstance.get();
    if (!spawner) return;
    const int wave = spawner->upcomingWave();
    // The stored value is the wave plus one, so wave 0 still differs from the initial 0 and gets
    // drawn.
    if (wave + 1 == shownWave_.get()) return;
    shownWave_ = wave + 1;
    if (wave >= spawner->maxWave) {
        gameObject().SetActive(false);
        return;
    }
    show(*spawner, wave);
}

void NextWavePreview::show(const waveSpawner& spawner, int wave) {
    const std::vector<KindCount> next = kindsOf(spawner.lineupOf(wave));
    std::vector<KindCount> earlier;
    // Only the kinds in this list matter; a repeated kind keeps the counts of its first
    // appearance.
    for (int w = 0; w < wave; ++w)
        for (const KindCount& entry : kindsOf(spawner.lineupOf(w)))
            if (!contains(earlier, entry.kind)) earlier.push_back(entry);
    fillSlots(next);
    hud::setText(newcomer, newcomerText(next, earlier));
}

void NextWavePreview::fillSlots(const std::vector<KindCount>& kinds) {
    // The icon list sets the number of slots: with 3 icons and 4 kinds, the fourth gets no picture
    // but can still be named as a newcomer.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const bool used = i < kinds.size();
        if (Image* icon = icons[i].get()) {
            icon->gameObject().SetActive(used);
            if (used) icon->sprite = std::string(kinds[i].kind->sprite);
        }
        if (i < counts.size()) {
            if (Text* count = counts[i].get()) {
                count->gameObject().SetActive(used);
                if (used) count->text = countText(kinds[i]);
            }
        }
    }
}

std::vector<NextWavePreview::KindCount> NextWavePreview::kindsOf(const std::vector<waveSpawner::LineupGroup>& groups) {
    std::vector<KindCount> kinds;
    for (const auto& group : groups) {
        const AntKind* kind = kindOf(group.ant);
        // A group that sends nothing must not count, or its kind would pass as already met in
        // later waves.
        if (!kind || group.most <= 0) continue;
        auto same = std::find_if(kinds.begin(), kinds.end(), [&](const KindCount& k) { return k.kind == kind; });
        if (same == kinds.end()) {
            kinds.push_back({kind, group.least, group.most});
        } else {
            // A main group of 5 and an additional group of 3 of one kind become a single entry of
            // 8.
            same->least += group.least;
            same->most += group.most;
        }
    }
    return kinds;
}

std::string NextWavePreview::countText(const KindCount& entry) {
    std::string text = "\xC3\x97" + std::to_string(entry.least);
    // Equal bounds give one number; 2 and 6 give both, joined by a dash.
    if (entry.most != entry.least) text += "\xE2\x80\x93" + std::to_string(entry.most);
    return text;
}

std::string NextWavePreview::newcomerText(const std::vector<KindCount>& next, const std::vector<KindCount>& earlier) {
    std::string text;
    for (const KindCount& entry : next) {
        if (entry.kind->note.empty() || contains(earlier, entry.kind)) continue;
        text += (text.empty() ? "New: " : "; ") + std::string(entry.kind->title) + ", " + std::string(entry.kind->note);
    }
    return text;
}

}  // namespace tw
