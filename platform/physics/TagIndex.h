#pragma once
// Game objects by tag, each list in creation order, kept up to date as objects
// are created, re-tagged and removed, so finding by tag never scans all
// objects.

#include "platform/math/Vec3.h"
#include "platform/object/InternedString.h"
#include "platform/object/OrderedList.h"
#include "platform/object/TextHash.h"
#include "platform/physics/TagGrid.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tw {

class GameObject;

class TagIndex {
public:
    void add(GameObject& object);
    void remove(GameObject& object);
    // For many objects being destroyed at once: `object` (being destroyed)
    // leaves its list at `flushRemovals`, which finds each leaving object in
    // its list by creation order, reads few objects that stay and moves few
    // (an OrderedList). Nothing may read the lists between.
    void removeLater(GameObject& object);
    void flushRemovals();
    // Active objects with `tag`, in creation order, into `out` (cleared first).
    void find(std::string_view tag, std::vector<GameObject*>& out) const;
    GameObject* first(std::string_view tag) const;
    // Every object with `tag`, active or not, in creation order (no copy;
    // valid until an object is created, re-tagged or removed).
    std::span<GameObject* const> all(std::string_view tag) const;
    // The active object with `tag` nearest to `from` within `range` (3D
    // distance), the first created of equally near ones; nullptr if none.
    // From the tag's grid (TagGrid), made at the tag's first search and kept
    // up to date from then on.
    GameObject* nearest(std::string_view tag, const Vec3& from, float range);
    // From the transforms: `object`, a root, moved from `before` into another
    // cell (PlaceCells); `object` got or lost a parent.
    void crossed(GameObject& object, const Vec3& before);
    void reparented(GameObject& object);

private:
    TagGrid* gridOf(const GameObject& object);
    // Keeps room in the lists of leavers for a share of a list of `listed`.
    void keepRoomToLeave(std::size_t listed);

    std::unordered_map<std::string, OrderedList<GameObject>, TextHash, std::equal_to<>> byTag_;
    // The searched tags with their grids, in the order of their first search.
    // A level searches one tag or two, and every search and every crossing
    // looks for its grid, so they are looked through one by one: by the text
    // for a search, by the interned text's address for an object's tag,
    // instead of hashing the text each time.
    struct Searched {
        InternedString tag;
        TagGrid grid;
    };
    std::vector<Searched> searched_;
    struct Leaving {
        OrderedList<GameObject>* list;
        GameObject* object;
    };
    std::vector<Leaving> leaving_;
    std::vector<GameObject*> leavingOne_;  // the objects leaving one list, in creation order
};

}  // namespace tw
