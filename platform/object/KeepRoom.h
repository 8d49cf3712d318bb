#pragma once
// Room kept in a scratch list that fills and empties within a frame (the
// objects removed, the routines due): at least a share of what it serves
// (the live objects, the tasks), so it reallocates when that reaches a new
// high, not whenever one frame holds more than any frame before it (within
// that share). It takes twice the share when it grows, more than twice what
// it held, so room taken step by step while a level is built costs no more
// than pushing, and a list that passes the share now and then (contact pairs
// in a crowd) still finds room.

#include <cstddef>

namespace tw {

// A 64th: a level that removes or resumes more than that in one frame is rare.
constexpr std::size_t keptRoomShare = 64;

template <class List>
void keepRoom(List& list, std::size_t served) {
    const std::size_t room = served / keptRoomShare;
    if (list.capacity() < room) list.reserve(2 * room);
}

}  // namespace tw
