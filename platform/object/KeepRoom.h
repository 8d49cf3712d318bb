#pragma once
// Room kept in a scratch list that fills and empties within a frame (the
// objects removed, the routines due): at least a share of what it serves
// (the live objects, the tasks), so it reallocates when that reaches a new
// high, not whenever one frame holds more than any frame before it (within
// that share). It takes twice the share when it grows, more than twice what
// it held, so room taken step by step while a level is built costs no more
// than pushing, and a list that passes the share now and then (contact pairs
// in a crowd) still finds room. A small level keeps a floor of room
// instead: there one burst (the shots of many towers hitting in the same
// frame) can outnumber a 64th of everything.

#include <algorithm>
#include <cstddef>

namespace tw {

// A 64th: a level that removes or resumes more than that in one frame is rare.
constexpr std::size_t keptRoomShare = 64;
constexpr std::size_t keptRoomFloor = 256;

// The room kept for `served` items.
constexpr std::size_t keptRoom(std::size_t served) { return std::max(served / keptRoomShare, keptRoomFloor); }

template <class List>
void keepRoom(List& list, std::size_t served) {
    const std::size_t room = keptRoom(served);
    if (list.capacity() < room) list.reserve(2 * room);
}

}  // namespace tw
