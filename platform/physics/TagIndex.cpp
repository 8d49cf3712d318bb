#include "platform/physics/TagIndex.h"

#include "platform/object/GameObject.h"
#include "platform/object/KeepRoom.h"

#include <algorithm>

namespace tw {

namespace {
bool earlier(const GameObject* a, const GameObject* b) { return a->sequence() < b->sequence(); }
std::uint64_t sequence(const GameObject* o) { return o->sequence(); }
}  // namespace

// An object's tag is interned: the same text is the same string.
TagGrid* TagIndex::gridOf(const GameObject& object) {
    const std::string* tag = &object.tag();
    for (Searched& s : searched_)
        if (&s.tag.str() == tag) return &s.grid;
    return nullptr;
}

void TagIndex::add(GameObject& object) {
    if (TagGrid* grid = gridOf(object)) grid->add(object);
    auto it = byTag_.find(std::string_view(object.tag()));
    if (it == byTag_.end()) it = byTag_.emplace(object.tag(), OrderedList<GameObject>{}).first;
    auto& list = it->second;
    list.insertSorted(&object, sequence);
    keepRoomToLeave(list.size());
}

// Leavers are gathered over a frame and taken out at its end. Room for a
// share of the longest list is made ahead, as the lists grow, so a frame in
// which more objects leave than ever before does not allocate.
void TagIndex::keepRoomToLeave(std::size_t listed) {
    keepRoom(leaving_, listed);
    keepRoom(leavingOne_, listed);
}

void TagIndex::remove(GameObject& object) {
    if (TagGrid* grid = gridOf(object)) grid->remove(object);
    const auto it = byTag_.find(std::string_view(object.tag()));
    if (it == byTag_.end()) return;
    GameObject* const leaving = &object;
    it->second.eraseSorted(std::span<GameObject* const>(&leaving, 1), sequence);
}

// The grid lets go at once: it keeps no order to restore.
void TagIndex::removeLater(GameObject& object) {
    if (TagGrid* grid = gridOf(object)) grid->remove(object);
    const auto it = byTag_.find(std::string_view(object.tag()));
    if (it == byTag_.end()) return;
    leaving_.push_back({&it->second, &object});
}

// By list, each list's leavers in creation order.
void TagIndex::flushRemovals() {
    std::sort(leaving_.begin(), leaving_.end(), [](const Leaving& a, const Leaving& b) {
        return a.list != b.list ? std::less<>()(a.list, b.list) : earlier(a.object, b.object);
    });
    for (auto run = leaving_.begin(); run != leaving_.end();) {
        OrderedList<GameObject>* list = run->list;
        leavingOne_.clear();
        for (; run != leaving_.end() && run->list == list; ++run) leavingOne_.push_back(run->object);
        list->eraseSorted(std::span<GameObject* const>(leavingOne_), sequence);
    }
    leaving_.clear();
}

std::span<GameObject* const> TagIndex::all(std::string_view tag) const {
    const auto it = byTag_.find(tag);
    if (it == byTag_.end()) return {};
    return it->second;
}

void TagIndex::find(std::string_view tag, std::vector<GameObject*>& out) const {
    out.clear();
    for (GameObject* o : all(tag))
        if (o->activeInHierarchy()) out.push_back(o);
}

GameObject* TagIndex::nearest(std::string_view tag, const Vec3& from, float range) {
    for (const Searched& s : searched_)
        if (s.tag == tag) return s.grid.nearest(from, range);
    const auto list = byTag_.find(tag);
    if (list == byTag_.end()) return nullptr;
    searched_.push_back({InternedString(tag), TagGrid(list->second)});
    return searched_.back().grid.nearest(from, range);
}

void TagIndex::crossed(GameObject& object, const Vec3& before) {
    if (TagGrid* grid = gridOf(object)) grid->crossed(object, before);
}

void TagIndex::reparented(GameObject& object) {
    if (TagGrid* grid = gridOf(object)) grid->reparented(object);
}

GameObject* TagIndex::first(std::string_view tag) const {
    for (GameObject* o : all(tag))
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

}  // namespace tw
