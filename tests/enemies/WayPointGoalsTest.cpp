// The way-point table answers for the point of a path at an index, by
// handle, and for nothing else: other indices, other paths, other handles
// and points gone since fall back to the ant's own reference.
#include "enemies/WayPointGoals.h"
#include "tests/enemies/AntFixture.h"

namespace tw::test {
namespace {

// Fills one table from the static way-point lists and puts a row of lookups to it, each giving a
// path, an index and a handle together with the transform expected back, or null. Path 0 comes
// from the fixture, paths 1 and 3 are made here, and path 2 is left without points. The destroy
// and the frame after it must come before the refresh, so that the table is filled when path 3's
// point is already gone.
TEST_F(AntTest, TheWayPointTableFindsAPathsPointAtItsIndexAndNothingElse) {
    makePath<WayPoints1>("Path1", {{-3, 0, 0}, {-6, 0, 0}});
    makePath<WayPoints3>("Path3", {{0, 0, -4}});
    Object::Destroy(WayPoints3::points[0].get());
    engine.frame(0.02f);
    WayPointGoals goals;
    goals.refresh();
    // Reads the handle from the Ref without following it, so it also serves for the destroyed
    // point; transformOf follows the Ref and is used for living points only.
    const auto handleOf = [](const std::vector<Ref<GameObject>>& points, std::size_t i) { return points[i].handle(); };
    const auto transformOf = [](const std::vector<Ref<GameObject>>& points, std::size_t i) {
        return &points[i]->transform();
    };
    struct Case {
        const char* what;
        path list;
        int index;
        Handle handle;
        const Transform* found;
    };
    // Most null rows pass the handle of a living point, so only the list or the index can be the
    // reason for the refusal: path 0 has indices 0 to 2, and index 3 is asked with the handle of
    // point 2.
    const std::vector<Case> cases{
        {"first point of path 0", path::path0, 0, handleOf(WayPoints::points, 0), transformOf(WayPoints::points, 0)},
        {"last point of path 0", path::path0, 2, handleOf(WayPoints::points, 2), transformOf(WayPoints::points, 2)},
        {"a point of path 1", path::path1, 1, handleOf(WayPoints1::points, 1), transformOf(WayPoints1::points, 1)},
        {"another point's handle", path::path0, 1, handleOf(WayPoints::points, 2), nullptr},
        {"the same index on another path", path::path1, 0, handleOf(WayPoints::points, 0), nullptr},
        {"past the end", path::path0, 3, handleOf(WayPoints::points, 2), nullptr},
        {"before the start", path::path0, -1, handleOf(WayPoints::points, 0), nullptr},
        {"an empty list", path::path2, 0, handleOf(WayPoints::points, 0), nullptr},
        {"a point gone", path::path3, 0, handleOf(WayPoints3::points, 0), nullptr},
        {"no such path", static_cast<path>(4), 0, handleOf(WayPoints::points, 0), nullptr},
        {"a null handle", path::path0, 0, Handle{}, nullptr},
    };
    // Compares addresses, so a different way point at the same position would not pass.
    for (const Case& c : cases) EXPECT_EQ(goals.find(c.list, c.index, c.handle), c.found) << c.what;
}

}  // namespace
}  // namespace tw::test
