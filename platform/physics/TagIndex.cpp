/*
 * Keeps one list of objects per tag, sorted by sequence(), so an edit finds its place by binary
 * search. Edits report to PlaceChanges, whose count each tag's TagGrid compares before reusing its
 * cells for nearest(). Objects destroyed in bulk pass through removeLater() and then one
 * flushRemovals().
 */
#include "platform/physics/TagIndex.h"

#include "platform/object/GameObject.h"
#include "platform/object/PlaceChanges.h"

#include <algorithm>

namespace tw {

namespace {
bool earlier(const GameObject* a, const GameObject* b) { return a->sequence() < b->sequence(); }
const std::vector<GameObject*> noObjects;
}  // namespace

void TagIndex::add(GameObject& object) {
    PlaceChanges::note();
    auto it = byTag_.find(std::string_view(object.tag()));
    if (it == byTag_.end()) it = byTag_.emplace(object.tag(), std::vector<GameObject*>{}).first;
    auto& list = it->second;
    // A newer object goes on the end; an older one, re-tagged, is inserted: 5 goes between 3 and
    // 8.
    if (list.empty() || earlier(list.back(), &object)) list.push_back(&object);
    else list.insert(std::lower_bound(list.begin(), list.end(), &object, earlier), &object);
}

void TagIndex::remove(GameObject& object) {
    PlaceChanges::note();
    // Searches under the tag the object has now, so a re-tag must call this before the tag
    // changes.
    const auto it = byTag_.find(std::string_view(object.tag()));
    if (it == byTag_.end()) return;
    auto& list = it->second;
    const auto pos = std::lower_bound(list.begin(), list.end(), &object, earlier);
    // lower_bound gives only the place where the object would stand, so the pointer check makes
    // removing an unlisted object do nothing.
    if (pos != list.end() && *pos == &object) list.erase(pos);
}

void TagIndex::removeLater(GameObject& object) {
    PlaceChanges::note();
    const auto it = byTag_.find(std::string_view(object.tag()));
    if (it == byTag_.end()) return;
    // An unordered_map keeps its values in place when it rehashes, so this pointer survives tags
    // added before the flush.
    std::vector<GameObject*>* list = &it->second;
    const auto same = std::find_if(leaving_.begin(), leaving_.end(), [&](const Leaving& l) { return l.list == list; });
    if (same == leaving_.end()) leaving_.push_back({list, object.sequence()});
    else same->earliest = std::min(same->earliest, object.sequence());
}

void TagIndex::flushRemovals() {
    for (const Leaving& l : leaving_) {
        // If 7 and then 5 leave a list of 2, 5, 7, 9, earliest is 5 and the pass below starts
        // there.
        const auto from = std::lower_bound(l.list->begin(), l.list->end(), l.earliest,
                                           [](const GameObject* o, std::uint64_t sequence) { return o->sequence() < sequence; });
        l.list->erase(std::remove_if(from, l.list->end(), [](GameObject* o) { return o->isBeingDestroyed(); }),
                      l.list->end());
    }
    leaving_.clear();
}

const std::vector<GameObject*>& TagIndex::all(std::string_view tag) const {
    const auto it = byTag_.find(tag);
    return it == byTag_.end() ? noObjects : it->second;
}

void TagIndex::find(std::string_view tag, std::vector<GameObject*>& out) const {
    out.clear();
    for (GameObject* o : all(tag))
        if (o->activeInHierarchy()) out.push_back(o);
}

GameObject* TagIndex::nearest(std::string_view tag, const Vec3& from, float range) {
    const auto list = byTag_.find(tag);
    if (list == byTag_.end()) return nullptr;
    auto grid = grids_.find(tag);
    // The grid is created at the tag's first search and kept for later ones.
    if (grid == grids_.end()) grid = grids_.emplace(list->first, TagGrid{}).first;
    return grid->second.nearest(list->second, from, range);
}

GameObject* TagIndex::first(std::string_view tag) const {
    for (GameObject* o : all(tag))
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

}  // namespace tw
